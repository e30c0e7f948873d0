// The text rules under the windows: the value-list split and item reading,
// the code page of the exchanged files, numbers in text.
#include "frontend/file_failure.h"
#include "frontend/number_text.h"
#include "frontend/platform/ansi_codepage.h"
#include "frontend/platform/file_dialog.h"
#include "frontend/text_files.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace zmt::frontend {

// QtTest runs each private slot as a test, and a slot ending in _data fills the rows that the slot
// of the same name, without the suffix, reads with QFETCH.
class TestTextRules : public QObject {
  Q_OBJECT
 private slots:
  void valueListSplit_data();
  void valueListSplit();
  void splitThroughScratchFileWritesRecords();
  void recordsAndWindowsLineEnds_data();
  void recordsAndWindowsLineEnds();
  void deferredRecordFileTouchesNothingUntilClosed();
  void copyOntoItselfKeepsTheFile();
  void fileDialogFilters_data();
  void fileDialogFilters();
  void firstItem_data();
  void firstItem();
  void ansiRoundTrip();
  void recordFileFailsOnAFolder();
  void numericText_data();
  void numericText();
  void leadingValueAndGeneralText_data();
  void leadingValueAndGeneralText();
  void generalTextUsesTheLocaleSeparator();
};

void TestTextRules::valueListSplit_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QStringList>("records");
  // These rows show that splitValueList breaks items at line ends and at commas, trims blanks at
  // both ends of each item, and drops empty items. Blanks inside an item stay, as in "1 2".
  QTest::newRow("design text") << "0\n" << QStringList{"0"};
  QTest::newRow("lines and commas") << "1, 2\n3\n" << QStringList{"1", "2", "3"};
  QTest::newRow("three lines") << "0\n1\n2" << QStringList{"0", "1", "2"};
  QTest::newRow("one line, commas") << "0,1,2" << QStringList{"0", "1", "2"};
  QTest::newRow("CR LF lines") << "0\r\n1\r\n" << QStringList{"0", "1"};
  QTest::newRow("blank inside kept") << "1 2\n" << QStringList{"1 2"};
  QTest::newRow("leading and trailing blanks") << "   4  \n\t5" << QStringList{"4", "5"};
  QTest::newRow("empty items dropped") << "1,,2,\n\n3" << QStringList{"1", "2", "3"};
  QTest::newRow("only blanks and breaks") << "  \n \n\n" << QStringList{};
  // Quotes are stripped and the comma inside them does not split, so "\"1,5\" , 2" gives "1,5" and
  // "2". The blank after the closing quote is trimmed.
  QTest::newRow("quoted item keeps commas") << "\"1,5\" , 2" << QStringList{"1,5", "2"};
  QTest::newRow("empty box") << "" << QStringList{};
}

void TestTextRules::valueListSplit() {
  QFETCH(QString, box);
  QFETCH(QStringList, records);
  QCOMPARE(splitValueList(box), records);
}

void TestTextRules::splitThroughScratchFileWritesRecords() {
  QTemporaryDir dir;
  const QString old = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  {
    // The inner scope ends the RecordFile before the file is read back from disk.
    RecordFile target("target.txt");
    target.write("LABEL:");
    writeValueList(target, "1, 2\n3\n");
    target.close();
  }
  QFile target(dir.path() + "/target.txt");
  QVERIFY(target.open(QIODevice::ReadOnly));
  // RecordFile ends every record with CR LF: the label record, then the three items the split
  // gave.
  QCOMPARE(target.readAll(), QByteArray("LABEL:\r\n1\r\n2\r\n3\r\n"));
  QFile scratch(dir.path() + "/SCRACH1");
  QVERIFY(scratch.open(QIODevice::ReadOnly));
  // The scratch file keeps the box text exactly, with its own LF line ends, and one CR LF record
  // end is added after it.
  QCOMPARE(scratch.readAll(), QByteArray("1, 2\n3\n\r\n"));
  QDir::setCurrent(old);
}

// splitRecords breaks at LF, CR LF or a lone CR, keeps blank and empty inner records, and adds no
// empty record after a final line end. windowsLineEnds only turns a lone LF into CR LF.
void TestTextRules::recordsAndWindowsLineEnds_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("records");
  QTest::addColumn<QString>("windows");
  QTest::newRow("box lines") << "a\nb\n" << QStringList{"a", "b"} << "a\r\nb\r\n";
  QTest::newRow("no final line end") << "a\n\nb" << QStringList{"a", "", "b"} << "a\r\n\r\nb";
  // CR LF is not doubled and a lone CR is left as it is, so this text comes back unchanged.
  QTest::newRow("CR LF and lone CR") << "a\r\nb\rc" << QStringList{"a", "b", "c"} << "a\r\nb\rc";
  QTest::newRow("blanks kept") << "  \n" << QStringList{"  "} << "  \r\n";
  QTest::newRow("empty") << "" << QStringList{} << "";
}

void TestTextRules::recordsAndWindowsLineEnds() {
  QFETCH(QString, text);
  QFETCH(QStringList, records);
  QFETCH(QString, windows);
  QCOMPARE(splitRecords(text), records);
  QCOMPARE(windowsLineEnds(text), windows);
}

void TestTextRules::deferredRecordFileTouchesNothingUntilClosed() {
  QTemporaryDir dir;
  const QString path = dir.path() + "/saved.dat";
  QFile old(path);
  QVERIFY(old.open(QIODevice::WriteOnly));
  old.write("OLD\r\n");
  old.close();
  {
    // With Opening::AtClose, nothing is written to the path until close(). A RecordFile destroyed
    // without close() leaves the old file as it was.
    RecordFile file(path, RecordFile::Opening::AtClose);
    file.write("NEW");
    // 5 is the length of "OLD\r\n", so the old file is untouched.
    QCOMPARE(QFileInfo(path).size(), 5);  // still the old content
  }                                       // given up without close: the old file stays
  QVERIFY(old.open(QIODevice::ReadOnly));
  QCOMPARE(old.readAll(), QByteArray("OLD\r\n"));
  old.close();

  RecordFile file(path, RecordFile::Opening::AtClose);
  file.write("NEW");
  file.writeFileName(QString::fromUtf8("/d/qu\u00EDmica"));
  file.close();
  QVERIFY(old.open(QIODevice::ReadOnly));
  QCOMPARE(old.readAll(), QByteArray("NEW\r\n/d/qu\xC3\xADmica\r\n"));
}

void TestTextRules::copyOntoItselfKeepsTheFile() {
  QTemporaryDir dir;
  const QString path = dir.path() + "/RESULTS";
  writeWholeFile(path, "REPORT\r\n");
  copyReplacing(path, path);
  copyReplacing(path, dir.path() + "/../" + QDir(dir.path()).dirName() + "/RESULTS");
  QCOMPARE(readWholeFile(path), QString("REPORT\r\n"));
  copyReplacing(path, dir.path() + "/copy");
  QCOMPARE(readWholeFile(dir.path() + "/copy"), QString("REPORT\r\n"));
}

// nameFilters turns "label|patterns|label|patterns" into Qt filters of the form "label
// (patterns)". "*.*" becomes "*", the patterns joined by ';' are separated by blanks, and a
// trailing ';' adds nothing.
void TestTextRules::fileDialogFilters_data() {
  QTest::addColumn<QString>("filterList");
  QTest::addColumn<QStringList>("nameFilters");
  QTest::newRow("saved model files") << "Todos los archivos(*.*)|*.*|Archivos de datos (*.dat)|*.dat"
                                     << QStringList{"Todos los archivos(*.*) (*)", "Archivos de datos (*.dat) (*.dat)"};
  QTest::newRow("table file, patterns ended by ;")
      << "Data file|*.dat;|All Files|*.*;" << QStringList{"Data file (*.dat)", "All Files (*)"};
  QTest::newRow("several patterns") << "Texts|*.txt;*.dat" << QStringList{"Texts (*.txt *.dat)"};
}

void TestTextRules::fileDialogFilters() {
  QFETCH(QString, filterList);
  QFETCH(QStringList, nameFilters);
  QCOMPARE(platform::nameFilters(filterList), nameFilters);
}

// readFirstItem skips leading blanks and returns the text up to a comma or line end, with quotes
// stripped and case kept. A blank inside, as in "ZMT fit", stays. An empty file gives an empty
// string.
void TestTextRules::firstItem_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("item");
  QTest::newRow("graph file") << QByteArray(" ZMT fit\r\n r\r\n") << "ZMT fit";
  QTest::newRow("scan file") << QByteArray(" ERROR FIT\r\n") << "ERROR FIT";
  QTest::newRow("error line") << QByteArray("ERROR\r\n") << "ERROR";
  QTest::newRow("blanks first") << QByteArray("    ERROR") << "ERROR";
  QTest::newRow("comma after") << QByteArray("ERROR, more text\r\n") << "ERROR";
  QTest::newRow("quoted") << QByteArray("\"ERROR\"\r\n") << "ERROR";
  QTest::newRow("lower case") << QByteArray("error\r\n") << "error";
  QTest::newRow("empty file") << QByteArray() << "";
}

void TestTextRules::firstItem() {
  QFETCH(QByteArray, content);
  QFETCH(QString, item);
  QTemporaryDir dir;
  QFile file(dir.path() + "/g");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  QCOMPARE(readFirstItem(file.fileName()), item);
}

void TestTextRules::ansiRoundTrip() {
  const QString text = QString::fromUtf8("(r0-r)^i\u00B7j \u20AC \u00E9");
  const QByteArray bytes = platform::toAnsi(text);
  QCOMPARE(bytes, QByteArray("(r0-r)^i\xB7j \x80 \xE9"));
  QCOMPARE(platform::fromAnsi(bytes), text);
  QCOMPARE(platform::toAnsi(QString::fromUtf8("\u4E2D")), QByteArray("?"));
}

void TestTextRules::recordFileFailsOnAFolder() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir("Function.dat"));
  const QString path = dir.path() + "/Function.dat";
  // The RecordFile constructor throws FileFailure when the path is a folder. The failure carries
  // the path, and a message that names the file.
  try {
    RecordFile file(path);
    QFAIL("a folder must not open as a record file");
  } catch (const FileFailure& failure) {
    QCOMPARE(failure.path, path);
    QVERIFY(failure.message().contains("Function.dat"));
  }
  try {
    // readWholeFile throws FileFailure for a missing file rather than returning empty text.
    readWholeFile(dir.path() + "/RESULTS");
    QFAIL("a missing file must not read");
  } catch (const FileFailure& failure) {
    QVERIFY(failure.message().contains("RESULTS"));
  }
}

// isNumericText accepts a whole number with sign and exponent, with blanks around it. Letters
// after the number reject it, and empty or blank-only text is false.
void TestTextRules::numericText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("numeric");
  QTest::newRow("20.0") << "20.0" << true;
  QTest::newRow("signed exponent") << "-1.5e+2" << true;
  QTest::newRow("blanks around") << "  21  " << true;
  QTest::newRow("letters") << "abc" << false;
  QTest::newRow("number then letters") << "12abc" << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("blank") << " " << false;
}

void TestTextRules::numericText() {
  QFETCH(QString, text);
  QFETCH(bool, numeric);
  QCOMPARE(isNumericText(text), numeric);
}

// leadingValue reads the number at the start of the text, and generalNumberText prints it in its
// shortest form: 20.0 + 2 gives "22", and 1e20 gives "1E+20".
void TestTextRules::leadingValueAndGeneralText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("plusTwo");
  QTest::newRow("20.0") << "20.0"
                        << "22";
  QTest::newRow("18.5") << "18.5"
                        << "20.5";
  QTest::newRow("21") << "21"
                      << "23";
  QTest::newRow("15") << "15"
                      << "17";
  QTest::newRow("20.1") << "20.1"
                        << "22.1";
  QTest::newRow("negative") << "-3.25"
                            << "-1.25";
  QTest::newRow("exponent") << "1e20"
                            << "1E+20";
  // Blanks inside the number are skipped, so " 1 8.5 " reads as 18.5, and 18.5 + 2 gives "20.5".
  QTest::newRow("blanks") << " 1 8.5 "
                          << "20.5";
}

void TestTextRules::leadingValueAndGeneralText() {
  QFETCH(QString, text);
  QFETCH(QString, plusTwo);
  QCOMPARE(generalNumberText(leadingValue(text) + 2.0), plusTwo);
}

void TestTextRules::generalTextUsesTheLocaleSeparator() {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  QCOMPARE(generalNumberText(20.5), QString("20,5"));
  // With the Spanish locale the decimal separator is a comma, and no group separator is written:
  // "12345,5", not "12.345,5".
  QCOMPARE(generalNumberText(12345.5), QString("12345,5"));
  QLocale::setDefault(saved);
}

}  // namespace zmt::frontend

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(zmt::frontend::TestTextRules)
#include "tst_text_rules.moc"
