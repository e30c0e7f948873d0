// The "Files" menu of the fit forms: a form's fields saved to a file of the
// user's choice and read back from one.
#include "frontend/file_failure.h"
#include "frontend/fit_form.h"
#include "frontend/session.h"
#include "frontend/platform/file_dialog.h"
#include "frontend/platform/message_box.h"
#include "frontend/saved_model_file.h"
#include "frontend/text_files.h"

#include <QDir>

namespace zmt::frontend {

namespace {

using platform::FileDialogRequest;

// The chosen name goes to `fichero`; empty when nothing was chosen.
bool chooseSavedModelFile(QWidget* form, FileDialogRequest::Mode mode) {
  FileDialogRequest request;
  request.mode = mode;
  request.filter = QString::fromLatin1(kSavedModelFilter);
  request.filterIndex = kSavedModelFilterIndex;
  request.initialDir = session::directorio;
  session::fichero = platform::showFileDialog(form, request).value_or(QString());
  return !session::fichero.isEmpty();
}

}  // namespace

void FitForm::saveAs_Click() {
  if (!chooseSavedModelFile(this, FileDialogRequest::Mode::Save)) return;
  try {
    RecordFile file(session::fichero, RecordFile::Opening::AtClose);
    writeLayoutRecords(file, design_.savedLayout, values());
    file.close();
  } catch (const FileFailure& failure) {
    platform::msgBox(this, failure.message());
  }
}

void FitForm::openFile_Click() {
  if (design_.openMakesProgramDirCurrent && !QDir::setCurrent(session::directorio)) {
    platform::msgBox(this, FileFailure{FileFailure::Kind::Folder, session::directorio}.message());
    return;
  }
  if (!chooseSavedModelFile(this, FileDialogRequest::Mode::Open)) return;
  // The whole file is read before any box changes: a file that cannot be
  // read to its end leaves the form as it was.
  try {
    const QString text = readWholeFile(session::fichero);
    if (design_.savedFileReading == SavedFileReading::SixFieldShape)
      openSixFieldShape(text);
    else
      openOneRecordEach(text);
  } catch (const FileFailure& failure) {
    platform::msgBox(this, failure.message());
  }
}

void FitForm::openSixFieldShape(const QString& text) {
  const SixFieldValues values = readSixFieldShape(text, session::fichero);
  QStringList listTexts;
  for (const QStringList& items : values.lists) listTexts << loadValueList(items);
  setBoxText("Text1", values.dataNumber);
  setBoxText("Text2", values.count);
  setBoxText("Text3", values.lastR);
  setBoxText("Text4", listTexts[0]);
  setBoxText("Text5", listTexts[1]);
  setBoxText("Text6", listTexts[2]);
}

void FitForm::openOneRecordEach(const QString& text) {
  const FormValues values = readOneRecordEach(text, design_.savedLayout, session::fichero);
  for (const JobRecord& record : design_.savedLayout) {
    if (record.kind == JobRecord::Kind::Box) setBoxText(record.text, values.boxes.value(record.text));
    if (record.kind == JobRecord::Kind::BoxType) setBoxTypeFromRecord(values.optionRecord);
  }
}

}  // namespace zmt::frontend
