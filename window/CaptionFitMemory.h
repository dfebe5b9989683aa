#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tinctara {

// The stretches earlier starts found for captions that had to be narrowed, kept in a small file
// in the cache folder. Each stretch a search tries loads a font of its own, which costs start-up
// time and memory; a remembered answer needs only the font that is shown. A file that is
// missing, unreadable or garbled only means searching again.
class CaptionFitMemory {
public:
    // The file in the user's cache folder.
    CaptionFitMemory();
    explicit CaptionFitMemory(QString path);

    std::optional<int> stretchFor(const QString &key);
    // Keeps the answer, and writes the file when it changed.
    void remember(const QString &key, int stretch);

private:
    void read();

    QString path_;
    bool read_ = false;
    QHash<QString, int> stretches_;
};

} // namespace tinctara
