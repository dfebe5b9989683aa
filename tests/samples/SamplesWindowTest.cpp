/*
 * Checks the Samples window from the log's bytes to what the user sees: rows, swatches, tooltips,
 * counts, filtering, live changes, choosing and dragging a colour. Nearly all tests write a log
 * and read the result through the fixture's window; one drives SamplesModel by hand to see each
 * step of its work. Small logs are expected to be complete as soon as the window is open, so those
 * tests read at once. Tests of appended or older records must let the event loop run first, by
 * waiting on the status line or the row count.
 */
#include "RgbPrinting.h"
#include "SamplesFixture.h"

#include "samples/SamplesModel.h"
#include "samples/SamplesTexts.h"

#include <QAccessible>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

#include <ostream>

namespace tinctara::test {
namespace {

using SamplesWindowTest = SamplesTest;

TEST_F(SamplesWindowTest, ShowsEveryRecordNewestFirstAsWritten) {
    writeLog(ThreeRecords());
    openWindow();
    EXPECT_EQ(rows(), QStringList({
                          "Blue by hand | 2024/03/06 09:00:00 | 0000FF | 197121 | 000000 | 0",
                          "orange, warm | 2024/03/05 14:08:00 | FF8000 | 33023 | 804000 | 16512",
                          "Comment to Log-Write | 2024/03/05 14:07:09 | FFFFFF | 16777215 | "
                          "FFFFFF | 16777215",
                      }));
    EXPECT_EQ(status(), QString("3 records"));
}

TEST_F(SamplesWindowTest, ShowsEachSideAsASwatchOfItsHexText) {
    writeLog(ThreeRecords());
    openWindow();
    const QAbstractItemModel *model = table()->model();
    // The middle of the swatch, in a plain row and in a selected one alike.
    const auto swatchColour = [model](int row, int column, QIcon::Mode mode) {
        // A style may tint an icon's Selected pixmap with the highlight colour, which would
        // falsify the swatch; asking for both modes catches that.
        const QImage image = model->index(row, column)
                                 .data(Qt::DecorationRole)
                                 .value<QIcon>()
                                 .pixmap(16, 16, mode)
                                 .toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
        // Row 0's input line says 1,2,3 in its components but 0000FF in hex, so pure blue here
        // shows that the swatch follows the hex text.
        EXPECT_EQ(swatchColour(0, 2, mode), QColor(0, 0, 255));
        EXPECT_EQ(swatchColour(1, 2, mode), QColor(255, 128, 0));
        EXPECT_EQ(swatchColour(1, 4, mode), QColor(128, 64, 0));
    }
}

TEST_F(SamplesWindowTest, MarksTheSideWhoseHalvesDisagree) {
    writeLog(ThreeRecords());
    openWindow();
    const QAbstractItemModel *model = table()->model();
    // The components and the 24-bit value agree with each other, 1 + 2 * 256 + 3 * 65536 = 197121,
    // but 0000FF would be 0, 0, 255 and 16711680. The mark therefore quotes both figures against
    // the hex text.
    const QString marked =
        "Written otherwise beside the hex text: components 1, 2, 3, 24-bit value 197121";
    EXPECT_EQ(model->index(0, 2).data(Qt::ToolTipRole).toString(), marked);
    EXPECT_EQ(model->index(0, 3).data(Qt::ToolTipRole).toString(), marked);
    EXPECT_FALSE(model->index(0, 3).data(Qt::DecorationRole).value<QIcon>().isNull());
    // The output side of the same record is consistent, so the mark must stay on columns 2 and 3
    // and not spread over the row.
    for (int column : {4, 5}) {
        EXPECT_FALSE(model->index(0, column).data(Qt::ToolTipRole).isValid()) << column;
    }
    EXPECT_FALSE(model->index(1, 3).data(Qt::ToolTipRole).isValid());
}

// A screen reader hears each colour's name beside its hex text.
TEST_F(SamplesWindowTest, NamesEachColourForAScreenReader) {
    writeLog(ThreeRecords());
    openWindow();
    const QAbstractItemModel *model = table()->model();
    // FF8000 is near dark orange without being it, hence the ≈; 0000FF below is exactly blue and
    // goes without. A side that disagrees with itself has the tooltip's words added after the
    // name.
    EXPECT_EQ(model->index(1, 2).data(Qt::AccessibleDescriptionRole).toString(),
              "≈ dark orange, FF8000");
    EXPECT_EQ(model->index(1, 3).data(Qt::AccessibleDescriptionRole).toString(),
              "≈ dark orange, FF8000");
    EXPECT_EQ(model->index(0, 2).data(Qt::AccessibleDescriptionRole).toString(),
              "blue, 0000FF; Written otherwise beside the hex text: components 1, 2, 3, 24-bit "
              "value 197121");
    EXPECT_FALSE(model->index(1, 1).data(Qt::AccessibleDescriptionRole).isValid());
}

TEST_F(SamplesWindowTest, CountsTheLinesThatMakeNoRecord) {
    // The skipped lines are "from elsewhere", the "torn" comment line and the cut-off InClr line,
    // which has no line end. The blank lines around the records are not counted.
    writeLog("from elsewhere\r\n" + ThreeRecords() + "torn,2024/03/07,10:00:00\r\nInClr,1,2");
    openWindow();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(status(), QString("3 records; 3 lines skipped: part of no whole record"));
}

TEST_F(SamplesWindowTest, FilterNarrowsTheRowsByCommentIgnoringCase) {
    writeLog(ThreeRecords() + Record("Orange again", "2024/03/07,10:00:00",
                                     "255,128,0,33023,DecHexFF8000", "0,0,0,0,DecHex000000"));
    openWindow();
    // Capitals in the filter find both "orange, warm" and "Orange again", so neither side's case
    // matters.
    QTest::keyClicks(filter(), "ORANGE");
    EXPECT_EQ(rows(), QStringList({
                          "Orange again | 2024/03/07 10:00:00 | FF8000 | 33023 | 000000 | 0",
                          "orange, warm | 2024/03/05 14:08:00 | FF8000 | 33023 | 804000 | 16512",
                      }));
    filter()->clear();
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(SamplesWindowTest, AnAppendedRecordShowsUpOnTop) {
    writeLog(ThreeRecords());
    openWindow();
    appendLog(Record("appended", "2024/03/08,11:00:00", "0,255,0,65280,DecHex00FF00",
                     "0,128,0,32768,DecHex008000"));
    // The window learns of the append only while events are processed, so the row count is polled
    // before the rows are compared.
    ASSERT_TRUE(QTest::qWaitFor([this] { return table()->model()->rowCount() == 4; }, 5000));
    EXPECT_EQ(rows().front(),
              QString("appended | 2024/03/08 11:00:00 | 00FF00 | 65280 | 008000 | 32768"));
    EXPECT_EQ(status(), QString("4 records"));
}

TEST_F(SamplesWindowTest, AnAppendUnderAFilterShowsWhenItMatches) {
    writeLog(ThreeRecords());
    openWindow();
    QTest::keyClicks(filter(), "orange");
    appendLog(
        Record("not this", "2024/03/08,11:00:00", "0,0,0,0,DecHex000000", "0,0,0,0,DecHex000000") +
        Record("orange late", "2024/03/08,11:01:00", "255,128,0,33023,DecHexFF8000",
               "0,0,0,0,DecHex000000"));
    // The first number counts all records, 3 + 2 = 5, and the second the rows shown. Waiting on
    // the text makes sure that "not this" was read too, as it never appears as a row.
    waitForStatus("5 records; 2 matches");
    EXPECT_EQ(rows(), QStringList({
                          "orange late | 2024/03/08 11:01:00 | FF8000 | 33023 | 000000 | 0",
                          "orange, warm | 2024/03/05 14:08:00 | FF8000 | 33023 | 804000 | 16512",
                      }));
}

TEST_F(SamplesWindowTest, ALargeLogShowsItsNewestRowsFirstAndFillsInTheRest) {
    writeLog(NumberedRecords(3000));
    // openWindow() is avoided because its wait for the window runs the event loop, which could
    // read the older records before the first checks.
    window_ = std::make_unique<SamplesWindow>(logPath());
    window_->present();
    // Before the event loop has run: the newest chunk alone is in.
    EXPECT_LT(table()->model()->rowCount(), 3000);
    EXPECT_EQ(table()->model()->index(0, 0).data().toString(), QString("2999"));
    EXPECT_TRUE(status().contains("; reading older records: ")) << status().toStdString();
    waitForStatus("3000 records");
    EXPECT_EQ(table()->model()->rowCount(), 3000);
    // The older records are added below the newer ones, so record 0 ends up in the last row.
    EXPECT_EQ(table()->model()->index(2999, 0).data().toString(), QString("0"));
}

// A filter typed while the older records are still being read finds those too.
TEST_F(SamplesWindowTest, AFilterTypedWhileTheLogIsReadFindsTheOlderRecordsToo) {
    writeLog(NumberedRecords(3000));
    window_ = std::make_unique<SamplesWindow>(logPath());
    window_->present();
    QTest::keyClicks(filter(), "29");
    EXPECT_EQ(table()->model()->index(0, 0).data().toString(), QString("2999"));
    // Fewer than the final 159 rows proves that the filter was typed while older records were
    // still unread; otherwise the test would show nothing about them.
    EXPECT_LT(table()->model()->rowCount(), 159);
    // Of the numbers 0 to 2999, 100 start with 29 as 29xx, 30 have it in the middle as x29x and 30
    // end in it. 2929 is counted twice, so 159 remain.
    waitForStatus("3000 records; 159 matches");
    const QAbstractItemModel *model = table()->model();
    ASSERT_EQ(model->rowCount(), 159);
    EXPECT_EQ(model->index(1, 0).data().toString(), QString("2998"));
    EXPECT_EQ(model->index(157, 0).data().toString(), QString("129"));
    EXPECT_EQ(model->index(158, 0).data().toString(), QString("29"));
}

// 10 000 records of 94 bytes each: the newest chunk of 64 KiB holds the last 697 of them.
// While a filter searches, the status line counts the matches found so far, not the records,
// and says how far through the log's bytes the search has come.
TEST_F(SamplesWindowTest, TheStatusLineCountsTheMatchesWhileTheFilterSearches) {
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i) {
        // Padding to five digits keeps the records equally long; with plain numbers the sizes
        // would differ and the expected counts below would no longer hold.
        bytes +=
            Record(QByteArray::number(i).rightJustified(5, '0').constData(), "2024/03/05,14:07:09",
                   "255,128,0,33023,DecHexFF8000", "0,0,0,0,DecHex000000");
    }
    writeLog(bytes);
    // The model is used without a window, so no event loop runs slices in between and each status
    // can be caught.
    SamplesModel model(QFile::encodeName(logPath()).toStdString());
    model.open();
    model.setFilter("29");
    QStringList statuses{SamplesStatusText(model.status())};
    // The texts are taken before the first slice, after each slice that leaves work to do, and
    // once more when workSlice() returns false. Three texts thus mean two slices: one finishes the
    // reading, the next the search.
    while (model.workSlice()) {
        statuses << SamplesStatusText(model.status());
    }
    statuses << SamplesStatusText(model.status());
    // The newest chunk is 65536 of 940000 bytes, 6.97 %, shown rounded down as 6 %. It holds
    // records 9303 to 9999, where 29 occurs in 9329, 9429 and so on to 9929, 7 in all. Over the
    // whole log it can stand in three places with 100 numbers each, less 2929 counted twice: 299.
    EXPECT_EQ(
        statuses,
        QStringList({"697 records; reading older records: 6 %; 7 matches so far, searching: 6 %",
                     "10000 records; 7 matches so far, searching: 6 %",
                     "10000 records; 299 matches"}));
    EXPECT_EQ(model.rowCount(), 299);
}

// One kind of path that cannot be read as a log: make puts it at the given path, and status is the
// exact line expected. The name becomes part of the test's name, so it may hold only letters and
// digits.
struct UnreadableCase {
    const char *name;
    std::function<void(const QString &path)> make;
    const char *status;
};

void PrintTo(const UnreadableCase &c, std::ostream *os) {
    *os << c.name;
}

class UnreadableLogTest : public SamplesTest,
                          public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableLogTest, SaysWhyInTheStatusLineWithoutWaiting) {
    GetParam().make(logPath());
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // window must tell what the path is without such an open. The status is then read with no
    // further wait.
    openWindow();
    EXPECT_EQ(status(), QString(GetParam().status));
    EXPECT_EQ(table()->model()->rowCount(), 0);
}

// "Missing" creates nothing. "Device" is a symbolic link to /dev/null, so the kind reported has to
// be that of the link's target.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableLogTest,
    ::testing::Values(
        UnreadableCase{"Missing", [](const QString &) {},
                       "cannot read the sample log ColorSMP.CSV: No such file or directory"},
        UnreadableCase{"Folder",
                       [](const QString &path) { ASSERT_EQ(mkdir(qPrintable(path), 0700), 0); },
                       "cannot read the sample log ColorSMP.CSV: it is a folder"},
        UnreadableCase{"Fifo",
                       [](const QString &path) { ASSERT_EQ(mkfifo(qPrintable(path), 0600), 0); },
                       "cannot read the sample log ColorSMP.CSV: it is a FIFO, not a file"},
        UnreadableCase{
            "Device",
            [](const QString &path) { ASSERT_EQ(symlink("/dev/null", qPrintable(path)), 0); },
            "cannot read the sample log ColorSMP.CSV: it is a device, not a file"}),
    [](const auto &info) { return info.param.name; });

TEST_F(SamplesWindowTest, ALogThatAppearsLaterIsShown) {
    // No log exists yet; the window must notice the file being created, not just growing.
    openWindow();
    writeLog(ThreeRecords());
    waitForStatus("3 records");
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(SamplesWindowTest, ReturnAndDoubleClickChooseTheInputColour) {
    writeLog(ThreeRecords());
    openWindow();
    // The spy records only signals sent after it is made, so it comes before the key press.
    QSignalSpy chosen(&window(), &SamplesWindow::colourChosen);
    table()->setFocus();
    table()->setCurrentIndex(table()->model()->index(1, 0));
    QTest::keyClick(table(), Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 1);
    // Column 1 is the date, so a double click chooses the input colour from a cell that shows no
    // colour.
    const QRect cell = table()->visualRect(table()->model()->index(0, 1));
    // Qt Test's double click on a widget is the second press alone; the first comes before it.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    // Exactly two signals, one from Return and one from the double click, also show that the
    // single click before it chose nothing.
    ASSERT_EQ(chosen.size(), 2);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(chosen[0][0].value<Rgb>(), (Rgb{255, 128, 0}));
    EXPECT_EQ(chosen[1][0].value<Rgb>(), (Rgb{0, 0, 255}));
}

TEST_F(SamplesWindowTest, ARowDragsItsInputColourAsColourAndText) {
    writeLog(ThreeRecords());
    openWindow();
    const QAbstractItemModel *model = table()->model();
    EXPECT_EQ(model->mimeTypes(), QStringList({"application/x-color", "text/plain"}));
    // mimeData() hands its object to the caller, so the test owns and deletes it. The index is the
    // decimal value's cell, yet the text dragged is the hex form.
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(1, 3)}));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->colorData().value<QColor>(), QColor(255, 128, 0));
    EXPECT_EQ(data->text(), QString("FF8000"));
    EXPECT_TRUE(model->flags(model->index(1, 3)).testFlag(Qt::ItemIsDragEnabled));
}

TEST_F(SamplesWindowTest, EveryControlHasAnAccessibleName) {
    writeLog(ThreeRecords());
    openWindow();
    // Direct children are the window's own controls; a full search would also return Qt's inner
    // widgets, such as the table's viewport.
    for (QWidget *control : window().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(control) != nullptr &&
            control->objectName() != QLatin1String("SamplesStatus")) {
            continue; // the filter's label names the filter box, which carries its own name
        }
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(SamplesWindowTest, RemembersItsSizeAndPlace) {
    writeLog(ThreeRecords());
    openWindow();
    window().setGeometry(120, 90, 640, 360);
    // Read back rather than assumed, since the window system may adjust the geometry asked for.
    const QRect placed = window().geometry();
    window().close();
    // Destroying the closed window means that the next one can get the geometry only from what was
    // stored, not from a live object.
    window_.reset();
    openWindow();
    EXPECT_EQ(window().geometry().size(), placed.size());
    EXPECT_EQ(window().geometry().topLeft(), placed.topLeft());
}

} // namespace
} // namespace tinctara::test
