// The common file dialog of the platform layer shown for real: its mode,
// filters, first filter, folder and title come from the request; Cancel
// gives nothing, a chosen file its full path.
#include "frontend/platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace zmt::frontend {

namespace {

// Acts on a file dialog while one is shown; a dialog still busy loading its
// folder may not take the first answer, so the act is repeated until it closes.
class DialogHandler : public QObject {
 public:
  explicit DialogHandler(std::function<void(QFileDialog*)> act) : act_(std::move(act)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) act_(dialog);
    });
    timer_.start(50);
  }

 private:
  std::function<void(QFileDialog*)> act_;
  QTimer timer_;
};

}  // namespace

class TestFileDialog : public QObject {
  Q_OBJECT
 private slots:
  void dialogCarriesTheRequest_data();
  void dialogCarriesTheRequest();
  void chosenFileComesBackWithItsPath();
};

void TestFileDialog::dialogCarriesTheRequest_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("selected");
  QTest::newRow("saved model, save") << true << "Todos los archivos(*.*)|*.*|Archivos de datos (*.dat)|*.dat" << 2 << ""
                                     << "Archivos de datos (*.dat)";
  QTest::newRow("table file, open") << false << "Data file|*.dat;|All Files|*.*;" << 1 << "Abrir Imagen"
                                    << "Data file";
}

void TestFileDialog::dialogCarriesTheRequest() {
  QFETCH(bool, save);
  QFETCH(QString, filter);
  QFETCH(int, index);
  QFETCH(QString, title);
  QFETCH(QString, selected);
  QTemporaryDir folder;
  platform::FileDialogRequest request;
  request.mode = save ? platform::FileDialogRequest::Mode::Save : platform::FileDialogRequest::Mode::Open;
  request.filter = filter;
  request.filterIndex = index;
  request.initialDir = folder.path();
  request.title = title;

  // Read while shown, compared once the dialog is gone.
  bool seen = false;
  QFileDialog::AcceptMode acceptMode{};
  QFileDialog::FileMode fileMode{};
  QStringList nameFilters;
  QString selectedFilter, directory, windowTitle;
  DialogHandler handler([&](QFileDialog* dialog) {
    seen = true;
    acceptMode = dialog->acceptMode();
    fileMode = dialog->fileMode();
    nameFilters = dialog->nameFilters();
    selectedFilter = dialog->selectedNameFilter();
    directory = dialog->directory().canonicalPath();
    windowTitle = dialog->windowTitle();
    dialog->reject();
  });
  QVERIFY(!platform::showFileDialog(nullptr, request).has_value());
  QVERIFY(seen);
  QCOMPARE(acceptMode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  QCOMPARE(fileMode, save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QCOMPARE(nameFilters.size(), platform::nameFilters(filter).size());
  QCOMPARE(selectedFilter, selected);  // shown without the patterns added for the toolkit
  QCOMPARE(directory, QDir(folder.path()).canonicalPath());
  if (title.isEmpty())
    QVERIFY(!windowTitle.isEmpty());  // the toolkit's own title
  else
    QCOMPARE(windowTitle, title);
}

void TestFileDialog::chosenFileComesBackWithItsPath() {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).canonicalPath() + "/model.dat";
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.filter = "Archivos de datos (*.dat)|*.dat";
  request.initialDir = folder.path();
  DialogHandler handler([&](QFileDialog* dialog) {
    // Typed into the name box, as a user does.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("model.dat");
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
  });
  const std::optional<QString> chosen = platform::showFileDialog(nullptr, request);
  QVERIFY(chosen.has_value());
  QCOMPARE(*chosen, path);
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestFileDialog)
#include "tst_file_dialog.moc"
