// A caption too wide for its control is narrowed just enough, and the stretch found is kept in a
// file, so that a later start measures in no font but the one it shows.

#include "window/CaptionFit.h"
#include "window/CaptionFitMemory.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tinctara::test {
namespace {

class CaptionFitTest : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath("cache/caption-fit"); }

    // The check box's caption, in a control a tenth narrower than the caption needs.
    static std::unique_ptr<QCheckBox> narrowBox() {
        auto box = std::make_unique<QCheckBox>("WTune Logistic &L");
        const QSize needed = box->sizeHint();
        box->resize(needed.width() * 9 / 10, needed.height());
        return box;
    }

    int fittedStretch() {
        const auto box = narrowBox();
        CaptionFitMemory memory(path());
        FitCaptionToWidth(box.get(), memory);
        return box->font().stretch();
    }

    QByteArray file() const {
        QFile kept(path());
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    }

    // The check box's caption measured in the stretch.
    static int widthIn(int stretch) {
        const auto box = narrowBox();
        QFont font = box->font();
        font.setStretch(stretch);
        return QFontMetrics(font, box.get()).size(Qt::TextShowMnemonic, box->text()).width();
    }

    // The kept line with another stretch and width in front of its available width and key.
    void keep(int stretch, int width) const {
        const QByteArray line = file();
        const QList<QByteArray> numbers = line.left(line.indexOf('\t')).split(' ');
        ASSERT_EQ(numbers.size(), 3) << line.toStdString();
        QFile kept(path());
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(QByteArray::number(stretch) + ' ' + QByteArray::number(width) + ' ' +
                   numbers[2] + line.mid(line.indexOf('\t')));
    }

    QTemporaryDir folder_;
};

TEST_F(CaptionFitTest, NarrowsAWideCaptionUntilItShowsWholeAndKeepsTheStretch) {
    const auto box = narrowBox();
    CaptionFitMemory memory(path());
    FitCaptionToWidth(box.get(), memory);
    const int stretch = box->font().stretch();
    EXPECT_LT(stretch, QFont::Unstretched);
    EXPECT_GE(stretch, 60);
    EXPECT_LE(box->sizeHint().width(), box->width());
    // The stretch, the caption's width in it and the width it had, then the key.
    const QList<QByteArray> lines = file().split('\n');
    ASSERT_EQ(lines.size(), 2) << file().toStdString();
    const QList<QByteArray> numbers = lines[0].left(lines[0].indexOf('\t')).split(' ');
    ASSERT_EQ(numbers.size(), 3) << lines[0].toStdString();
    EXPECT_EQ(numbers[0].toInt(), stretch);
    EXPECT_EQ(numbers[1].toInt(), widthIn(stretch));
    EXPECT_LE(numbers[1].toInt(), numbers[2].toInt());
    EXPECT_TRUE(lines[0].endsWith("WTune Logistic &L")) << lines[0].toStdString();
}

TEST_F(CaptionFitTest, TakesAKeptStretchInWhichTheCaptionMeasuresAsKept) {
    const int searched = fittedStretch();
    keep(searched - 4, widthIn(searched - 4));
    EXPECT_EQ(fittedStretch(), searched - 4);
}

TEST_F(CaptionFitTest, SearchesAgainWhereTheCaptionNoLongerShowsInTheKeptStretch) {
    const int searched = fittedStretch();
    keep(99, widthIn(99));
    EXPECT_EQ(fittedStretch(), searched);
    EXPECT_TRUE(file().startsWith(QByteArray::number(searched) + ' ')) << file().toStdString();
}

// As after the fonts installed have changed: the kept stretch is no longer known to be the answer.
TEST_F(CaptionFitTest, SearchesAgainWhereTheCaptionMeasuresOtherwiseThanKept) {
    const int searched = fittedStretch();
    keep(searched - 4, widthIn(searched - 4) + 1);
    EXPECT_EQ(fittedStretch(), searched);
}

TEST_F(CaptionFitTest, AGarbledFileIsSearchedPast) {
    const int searched = fittedStretch();
    const QByteArray line = file();
    const QByteArray key = line.mid(line.indexOf('\t') + 1);
    QFile kept(path());
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Bad numbers, too few, the stretch alone as an earlier version kept it, none.
    kept.write("no tab here\n0 10 20\t" + key + "101 10 20\t" + key + "80 -5 20\t" + key +
               "80 10\t" + key + "80\t" + key + "\t" + key + "\xff\xfe");
    kept.close();
    EXPECT_EQ(fittedStretch(), searched);
}

TEST(CaptionFitMemory, AFileThatCannotBeWrittenLeavesTheAnswerForThisRun) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CaptionFitMemory memory(folder.filePath("file/caption-fit"));
    memory.remember("key", {83, 100, 110});
    EXPECT_EQ(memory.fitFor("key"), (KeptFit{83, 100, 110}));
    EXPECT_EQ(memory.fitFor("other"), std::nullopt);
}

} // namespace
} // namespace tinctara::test
