// A caption too wide for its control is narrowed just enough, and the stretch found is kept in a
// file, so that a later start tries no stretch but the one it shows.

#include "window/CaptionFit.h"
#include "window/CaptionFitMemory.h"

#include <QCheckBox>
#include <QFile>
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

    // The kept line with another stretch in front of its key.
    void keep(int stretch) const {
        const QByteArray line = file();
        QFile kept(path());
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(QByteArray::number(stretch) + line.mid(line.indexOf('\t')));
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
    const QList<QByteArray> lines = file().split('\n');
    ASSERT_EQ(lines.size(), 2) << file().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QByteArray::number(stretch) + '\t')) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("WTune Logistic &L")) << lines[0].toStdString();
}

TEST_F(CaptionFitTest, TakesAKeptStretchInWhichTheCaptionShowsWhole) {
    const int searched = fittedStretch();
    keep(searched - 4);
    EXPECT_EQ(fittedStretch(), searched - 4);
}

TEST_F(CaptionFitTest, SearchesAgainWhereTheCaptionNoLongerShowsInTheKeptStretch) {
    const int searched = fittedStretch();
    keep(99);
    EXPECT_EQ(fittedStretch(), searched);
    EXPECT_TRUE(file().startsWith(QByteArray::number(searched) + '\t')) << file().toStdString();
}

TEST_F(CaptionFitTest, AGarbledFileIsSearchedPast) {
    const int searched = fittedStretch();
    const QByteArray line = file();
    const QByteArray key = line.mid(line.indexOf('\t') + 1);
    QFile kept(path());
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write("no tab here\n0\t" + key + "101\t" + key + "-5\t" + key + "\t" + key + "\xff\xfe");
    kept.close();
    EXPECT_EQ(fittedStretch(), searched);
}

TEST(CaptionFitMemory, AFileThatCannotBeWrittenLeavesTheAnswerForThisRun) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CaptionFitMemory memory(folder.filePath("file/caption-fit"));
    memory.remember("key", 83);
    EXPECT_EQ(memory.stretchFor("key"), 83);
    EXPECT_EQ(memory.stretchFor("other"), std::nullopt);
}

} // namespace
} // namespace tinctara::test
