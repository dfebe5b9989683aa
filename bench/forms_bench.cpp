// The user's colour forms file of 10 000, 30 000 and 100 000 forms of distinct names, in a
// configuration folder of the benchmark's own: parsing it, and opening the Copy As submenu over
// it, which must stay well under a tenth of a second however long the file is once it has been
// read (the file is read again only when it changed, and the menu lists a bounded number).

#include "desktop/CopyAsMenu.h"
#include "model/ColourFormsFile.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace tinctara {
namespace {

// "form-1 = {r} {g} {b} 1" and on, one form a line.
std::string FormsFileText(int forms) {
    std::string text;
    for (int i = 1; i <= forms; ++i) {
        const std::string number = std::to_string(i);
        text += "form-" + number + " = {r} {g} {b} " + number + '\n';
    }
    return text;
}

void BM_ParseColourFormsFile(benchmark::State &bench) {
    const std::string text = FormsFileText(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        const UserColourForms forms = ParseColourFormsFile(text);
        benchmark::DoNotOptimize(forms.forms.size());
    }
}
BENCHMARK(BM_ParseColourFormsFile)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The configuration folder is one of the benchmark's own, its forms file as long as asked.
class FormsFolder {
public:
    explicit FormsFolder(int forms) {
        QDir(folder_.path()).mkpath("tinctara");
        QFile file(folder_.filePath("tinctara/colour-forms.conf"));
        file.open(QIODevice::WriteOnly);
        const std::string text = FormsFileText(forms);
        file.write(text.data(), static_cast<qint64>(text.size()));
        // The benchmarks' test mode of QStandardPaths reads the folders, not the home.
        qputenv("XDG_CONFIG_DIRS", folder_.path().toLocal8Bit());
    }

private:
    QTemporaryDir folder_;
};

// Every opening of the submenu, after the first, over an unchanged file.
void BM_CopyAsOpening(benchmark::State &bench) {
    const FormsFolder folder(static_cast<int>(bench.range(0)));
    {
        QMenu first;
        AddCopyAsMenu(first, Rgb{255, 128, 0});
    }
    for (auto _ : bench) {
        QMenu menu;
        const QMenu *copyAs = AddCopyAsMenu(menu, Rgb{255, 128, 0});
        bench.counters["entries"] = static_cast<double>(copyAs->actions().size());
    }
}
BENCHMARK(BM_CopyAsOpening)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tinctara
