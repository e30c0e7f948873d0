// The printed page without a printer: a recording device with plain metrics
// shows where the header, the picture and the footer land.

#include "plot/print_job.h"

#include <QtTest>

namespace zmt::plot {

namespace {

// Lines of 23 twips a point; monospaced, 12 twips a point a character.
class RecordingDevice : public PageDevice {
 public:
  // One recorded device call. For "paper" the paper code is kept in x, a picture keeps only its
  // position, and fields a call does not use keep their defaults.
  struct Op {
    QString what;  // "paper", "text", "picture", "end"
    double x = 0;
    double y = 0;
    QString text;
    PrintFont font;
  };

  // The page size is handed back as the printable area, so the footer tests move the footer by
  // changing only the height.
  explicit RecordingDevice(SizeTw page) : page_(page) {}

  void setPaperSize(int code) override { ops.append({"paper", double(code), 0, {}, {}}); }
  SizeTw printableSize() const override { return page_; }
  // Line height is points times lineTwipsPerPoint: a 15-point header line is 345 twips and a
  // 10-point footer line is 230. Setting the factor to zero gives lines with no height.
  double lineHeight(const PrintFont& font) const override { return font.points * lineTwipsPerPoint; }
  double textWidth(const PrintFont& font, const QString& text) const override {
    // Width is characters × points × 12. For example, "ZMT fit" in 15 points is 7 × 15 × 12 = 1260
    // twips.
    return static_cast<double>(text.size()) * font.points * 12;
  }
  void drawText(double x, double y, const PrintFont& font, const QString& text) override {
    ops.append({"text", x, y, text, font});
  }
  void drawPicture(double x, double y) override { ops.append({"picture", x, y, {}, {}}); }
  // The end call is recorded before returning accepts, so a test can make the document fail
  // without losing the call order.
  bool endDocument() override {
    ops.append({"end", 0, 0, {}, {}});
    return accepts;
  }

  QList<Op> texts() const {
    QList<Op> list;
    for (const Op& op : ops)
      if (op.what == "text") list.append(op);
    return list;
  }
  // Returns a default Op, with an empty kind at 0, 0, when no call of that kind was recorded.
  Op first(const QString& what) const {
    for (const Op& op : ops)
      if (op.what == what) return op;
    return {};
  }

  QList<Op> ops;
  bool accepts = true;
  double lineTwipsPerPoint = 23;

 private:
  SizeTw page_;
};

constexpr SizeTw kA4Printable{11338, 16271};

// The compose callback records a "compose" step and returns the picture size. This shows when the
// job asks for the picture relative to the header and the drawing.
bool print(RecordingDevice& device, const QString& title, SizeTw picture = {11000, 7980}) {
  PrinterPage printer(device);
  return imprimedocumento(printer, title, "Fecha: 03-07-2024", [&] {
    device.ops.append({"compose", 0, 0, {}, {}});
    return picture;
  });
}

}  // namespace

class TestPrintJob : public QObject {
  Q_OBJECT

 private slots:
  void onePageInItsOrder();
  void headerLines_data();
  void headerLines();
  void pictureCentredOnThePage_data();
  void pictureCentredOnThePage();
  void footerPlace_data();
  void footerPlace();
  void printLineMovesToTheNextLine();
  void refusedDocumentIsReported();
  void fontWithoutHeightDoesNotHang();
  void footerDate_data();
  void footerDate();
};

void TestPrintJob::onePageInItsOrder() {
  RecordingDevice device(kA4Printable);
  QVERIFY(print(device, "ZMT fit"));
  QStringList order;
  for (const auto& op : device.ops) order << op.what;
  // The header has five lines, but its last, empty line draws nothing, so it shows up as four
  // texts. The picture is composed after the header and drawn before the single footer text.
  QCOMPARE(order, (QStringList{"paper", "text", "text", "text", "text", "compose", "picture", "text", "end"}));
  QCOMPARE(device.first("paper").x, double(kPaperA4));
}

void TestPrintJob::headerLines_data() {
  QTest::addColumn<QString>("title");
  QTest::newRow("title") << "ZMT fit";
  QTest::newRow("empty title") << "";
}

void TestPrintJob::headerLines() {
  QFETCH(QString, title);
  RecordingDevice device(kA4Printable);
  print(device, title);
  // Five lines of 15-point Courier from 800 down: blank, blank, title, blank, empty.
  const double line = 15 * 23;
  QList<RecordingDevice::Op> header = device.texts();
  // The last text is always the footer, so dropping it leaves only the header lines.
  header.removeLast();  // the footer
  QList<double> tops;
  for (const auto& op : header) {
    tops << op.y;
    QCOMPARE(op.font.name, QString("Courier"));
    QCOMPARE(op.font.points, 15.0);
  }
  if (title.isEmpty()) {
    // With an empty title, that line draws nothing but still moves down, so the third drawn line
    // sits three lines below 800.
    QCOMPARE(tops, (QList<double>{800, 800 + line, 800 + 3 * line}));
  } else {
    QCOMPARE(tops, (QList<double>{800, 800 + line, 800 + 2 * line, 800 + 3 * line}));
    QCOMPARE(header[2].text, title);
    // The title is centred: (11338 − 7 × 15 × 12) / 2 = 5039. The float cast matches the type used
    // for the page width.
    QCOMPARE(header[2].x, (kA4Printable.width - static_cast<float>(title.size() * 15 * 12)) / 2);
  }
  QCOMPARE(header[0].text, QString(" "));
  QCOMPARE(header[0].x, 0.0);
  QCOMPARE(header.last().x, 0.0);
}

void TestPrintJob::pictureCentredOnThePage_data() {
  QTest::addColumn<QSizeF>("picture");
  QTest::addColumn<QPointF>("place");
  // Centring on 11338 × 16271 gives (11338 − 11000) / 2 = 169 across and (16271 − 7980) / 2 =
  // 4145.5 down.
  QTest::newRow("frame of the design size") << QSizeF(11000, 7980) << QPointF(169, 4145.5);
  // A taller picture reaches up over the header lines.
  QTest::newRow("tall picture") << QSizeF(8000, 15000) << QPointF(1669, 635.5);
  // No clamping is expected: a picture 2000 twips larger each way lands at −1000, −1000.
  QTest::newRow("larger than the page") << QSizeF(13338, 18271) << QPointF(-1000, -1000);
}

void TestPrintJob::pictureCentredOnThePage() {
  QFETCH(QSizeF, picture);
  QFETCH(QPointF, place);
  RecordingDevice device(kA4Printable);
  print(device, "t", {float(picture.width()), float(picture.height())});
  const auto painted = device.first("picture");
  QCOMPARE(QPointF(painted.x, painted.y), place);
  // The footer starts counting from 9000 wherever the picture went.
  const auto footer = device.texts().last();
  // 9000 + 28 × 230 = 15440, the same as the A4 row of footerPlace.
  QCOMPARE(footer.y, 9000 + 28 * 230.0);
}

void TestPrintJob::footerPlace_data() {
  QTest::addColumn<float>("pageHeight");
  QTest::addColumn<double>("footerTop");
  // Each row expects the footer to start at 9000 and step down whole 230-twip lines until it
  // reaches the page height less 1000. For A4 that limit is 15271: 27 lines reach only 15210, so
  // it takes 28.
  const double line = 10 * 23;
  QTest::newRow("9000 below the footer limit") << 9500.0f << 9000.0;
  QTest::newRow("9000 on the footer limit") << 10000.0f << 9000.0;
  QTest::newRow("one line") << 10001.0f << 9000 + line;
  QTest::newRow("limit on a line boundary") << float(10000 + 3 * line) << 9000 + 3 * line;
  // A4: the first line boundary at or below 15271.
  QTest::newRow("A4") << kA4Printable.height << 9000 + 28 * line;
}

void TestPrintJob::footerPlace() {
  QFETCH(float, pageHeight);
  QFETCH(double, footerTop);
  RecordingDevice device({kA4Printable.width, pageHeight});
  print(device, "t");
  const auto footer = device.texts().last();
  QCOMPARE(footer.text, QString("Fecha: 03-07-2024"));
  QCOMPARE(footer.y, footerTop);
  // The 17-character footer is centred: (11338 − 17 × 10 × 12) / 2 = 4649.
  QCOMPARE(footer.x, (kA4Printable.width - 17 * 10 * 12) / 2.0);
  QCOMPARE(footer.font.name, QString("Courier"));
  QCOMPARE(footer.font.points, 10.0);
}

void TestPrintJob::printLineMovesToTheNextLine() {
  RecordingDevice device(kA4Printable);
  PrinterPage printer(device);
  printer.setCurrentX(500);
  printer.setCurrentY(100);
  printer.printLine("abc");
  QCOMPARE(printer.currentX(), 0.0);
  // The line is drawn at the current x, then x goes back to 0 and y moves down one line of 230
  // twips.
  QCOMPARE(printer.currentY(), 100 + 230.0);
  printer.setCurrentX(700);
  printer.printLine();
  QCOMPARE(printer.currentX(), 0.0);
  QCOMPARE(printer.currentY(), 100 + 460.0);
  // The empty line still moves y down but adds no text.
  QCOMPARE(device.texts().size(), 1);  // the empty line draws nothing
  QCOMPARE(device.texts()[0].x, 500.0);
}

void TestPrintJob::refusedDocumentIsReported() {
  RecordingDevice device(kA4Printable);
  device.accepts = false;
  // The device's refusal at endDocument comes back as print's result.
  QVERIFY(!print(device, "t"));
}

void TestPrintJob::fontWithoutHeightDoesNotHang() {
  RecordingDevice device(kA4Printable);
  device.lineTwipsPerPoint = 0;
  QVERIFY(print(device, "t"));
  // With zero line height, the footer stays at 9000 instead of stepping down without end.
  QCOMPARE(device.texts().last().y, 9000.0);
}

void TestPrintJob::footerDate_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("C") << "C";
  QTest::newRow("German") << "de_DE";
  QTest::newRow("Arabic digits") << "ar_EG";
  QTest::newRow("Japanese") << "ja_JP";
}

void TestPrintJob::footerDate() {
  QFETCH(QString, locale);
  // The footer date must keep month-day-year with plain digits whatever the default locale.
  // Resetting to C afterwards keeps later rows independent.
  QLocale::setDefault(locale == "C" ? QLocale::c() : QLocale(locale));
  QCOMPARE(footerText(QDate(2024, 3, 7)), QString("Fecha: 03-07-2024"));
  QCOMPARE(footerText(QDate(1999, 12, 31)), QString("Fecha: 12-31-1999"));
  QLocale::setDefault(QLocale::c());
}

}  // namespace zmt::plot

// No GUI application is needed, because the page device only records calls.
QTEST_GUILESS_MAIN(zmt::plot::TestPrintJob)
#include "tst_print_job.moc"
