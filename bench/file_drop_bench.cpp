// Many small files dropped on the window at once: the time from the drop to the summary box,
// through what the main window's drop handler runs (the progress dialog, the file job driver
// and one worker thread per file), for encryption and for decryption of the containers that
// encryption made. Users drop whole folders of small files, where the cost of each file, not of
// its bytes, decides how long they wait. The argument is the number of files; the time is that
// of one whole drop, and per_file that time divided by the number of files. Runs on Qt's
// offscreen platform unless another is named, in /dev/shm where there is one so the disk does not
// decide the figures.

#include "jobs/RunFileJobs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kFileBytes = 4096;
constexpr char kPassword[] = "qmx bench passphrase";

using Clock = std::chrono::steady_clock;

// Different random bytes for each file, the same from run to run.
std::vector<std::string> FileContents(int count) {
    std::mt19937_64 generator(20261210);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::string> contents(static_cast<std::size_t>(count));
    for (std::string& content : contents) {
        content.resize(kFileBytes);
        for (char& c : content) {
            c = static_cast<char>(byte(generator));
        }
    }
    return contents;
}

QString FolderRoot() {
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

std::string NameOf(std::size_t index) {
    return "f" + std::to_string(index);
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Folder {
    Folder() : dir(FolderRoot() + QStringLiteral("/qmx-drop-bench.XXXXXX")) {}
    std::string PathOf(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir dir;
};

// Answers every message box with OK through a queued click, as a user would once it shows, and
// notes when the first one showed and whether any was not the summary.
class BoxAnswerer final : public QObject {
public:
    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box != nullptr && event->type() == QEvent::Show) {
            if (boxes++ == 0) {
                firstShown = Clock::now();
            }
            if (box->icon() != QMessageBox::Information) {
                failure = box->text().toStdString();
            }
            QMetaObject::invokeMethod(
                box,
                [box] {
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                        ok->click();
                    } else {
                        box->reject();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    int boxes = 0;
    Clock::time_point firstShown;
    std::string failure;
};

// One drop, as the main window makes it; the answer is the seconds until the summary box
// showed, or nothing after a failure, which then names the reason.
std::optional<double> Drop(QWidget& window, const QStringList& paths, std::string& failure) {
    BoxAnswerer answerer;
    int prompts = 0;
    const PasswordPrompt prompt = [&prompts](QWidget*, SecretText& password, bool, bool*,
                                             const QString&) {
        ++prompts;
        password.Assign(kPassword);
        return true;
    };
    const Clock::time_point start = Clock::now();
    RunFileJobs(&window, paths, prompt);
    if (!answerer.failure.empty()) {
        failure = answerer.failure;
    } else if (answerer.boxes != 1 || prompts != 1) {
        failure = "expected one password prompt and one summary box, saw " +
                  std::to_string(prompts) + " and " + std::to_string(answerer.boxes);
    }
    if (!failure.empty()) {
        return std::nullopt;
    }
    return std::chrono::duration<double>(answerer.firstShown - start).count();
}

QStringList PathsIn(const Folder& folder, std::size_t count, const char* suffix) {
    QStringList paths;
    for (std::size_t i = 0; i < count; ++i) {
        paths << QString::fromStdString(folder.PathOf(NameOf(i) + suffix));
    }
    return paths;
}

void WritePlainFiles(const Folder& folder, const std::vector<std::string>& contents) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        WriteFile(folder.PathOf(NameOf(i)), contents[i]);
    }
}

bool HoldsPlainFiles(const Folder& folder, const std::vector<std::string>& contents) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (ReadFile(folder.PathOf(NameOf(i))) != contents[i]) {
            return false;
        }
    }
    return true;
}

bool HoldsContainers(const Folder& folder, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!QFile::exists(QString::fromStdString(folder.PathOf(NameOf(i) + ".qmx")))) {
            return false;
        }
    }
    return true;
}

struct ShownWindow {
    ShownWindow() {
        window.resize(800, 600);
        window.show();
        QApplication::processEvents();
    }

    QWidget window; // stands for the main window, which owns the progress dialog
};

void Report(benchmark::State& state, std::size_t count) {
    state.counters["per_file"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EncryptDrop(benchmark::State& state) {
    const std::vector<std::string> contents = FileContents(static_cast<int>(state.range(0)));
    ShownWindow shown;
    for (auto _ : state) {
        state.PauseTiming();
        const Folder folder;
        WritePlainFiles(folder, contents);
        const QStringList paths = PathsIn(folder, contents.size(), "");
        state.ResumeTiming();
        std::string failure;
        const std::optional<double> seconds = Drop(shown.window, paths, failure);
        state.PauseTiming();
        if (!seconds || !HoldsContainers(folder, contents.size())) {
            state.SkipWithError(failure.empty() ? "a container is missing" : failure.c_str());
            break;
        }
        state.SetIterationTime(*seconds);
        state.ResumeTiming();
    }
    Report(state, contents.size());
}

void BM_DecryptDrop(benchmark::State& state) {
    const std::vector<std::string> contents = FileContents(static_cast<int>(state.range(0)));
    ShownWindow shown;
    const Folder sealed;
    WritePlainFiles(sealed, contents);
    std::string failure;
    if (!Drop(shown.window, PathsIn(sealed, contents.size(), ""), failure)) {
        state.SkipWithError(("encrypting the files failed: " + failure).c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Only the containers, so every output is new, as the first drop of them makes it.
        const Folder folder;
        for (std::size_t i = 0; i < contents.size(); ++i) {
            const std::string name = NameOf(i) + ".qmx";
            QFile::copy(QString::fromStdString(sealed.PathOf(name)),
                        QString::fromStdString(folder.PathOf(name)));
        }
        const QStringList paths = PathsIn(folder, contents.size(), ".qmx");
        state.ResumeTiming();
        const std::optional<double> seconds = Drop(shown.window, paths, failure);
        state.PauseTiming();
        if (!seconds || !HoldsPlainFiles(folder, contents)) {
            state.SkipWithError(failure.empty() ? "a decrypted file differs" : failure.c_str());
            break;
        }
        state.SetIterationTime(*seconds);
        state.ResumeTiming();
    }
    Report(state, contents.size());
}

BENCHMARK(BM_EncryptDrop)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptDrop)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
