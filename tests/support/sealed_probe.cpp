// sealed_probe VALUE: in folders of its own, remembers VALUE in a settings file, waits while a
// second probe started beside it does the same, and prints the settings file it wrote, the value
// it reads back and the mode of its runtime folder, a line each.
#include "SealedFolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[]) {
    const tinctara::test::SealedFolders sealed;
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: sealed_probe VALUE\n", stderr);
        return 2;
    }
    const QString file = [&] {
        QSettings settings("tinctara-probe", "probe");
        settings.setValue("value", QString::fromLocal8Bit(argv[1]));
        settings.sync();
        return settings.fileName();
    }();
    QThread::msleep(300);
    const QSettings again("tinctara-probe", "probe");
    const auto mode = QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).permissions();
    std::printf("%s\n%s\n%s\n", qPrintable(file), qPrintable(again.value("value").toString()),
                mode == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                         QFile::WriteUser | QFile::ExeUser)
                    ? "0700"
                    : "other");
    return 0;
}
