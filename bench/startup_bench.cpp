// Time from the start of a process to the first painted frame of the scene.
// The benchmark starts itself again as a child that runs the program's own
// start-up and reports through a pipe once the scene has been painted.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "desktop/application_style.h"
#include "desktop/program.h"
#include "desktop/scene_widget.h"

extern char** environ;

namespace {

std::string selfPath;
constexpr const char* kChildFlag = "--first-frame-child";

// Reports the first paint of the scene, once it has been drawn.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(int reportFd) : reportFd_(reportFd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint &&
            qobject_cast<pimo::desktop::SceneWidget*>(watched) != nullptr) {
            reported_ = true;
            QTimer::singleShot(0, [this] {
                const char done = 1;
                (void)!write(reportFd_, &done, 1);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    int reportFd_;
    bool reported_ = false;
};

int runChild(int argc, char** argv, int reportFd)
{
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    FirstFrameWatch watch(reportFd);
    application.installEventFilter(&watch);
    pimo::desktop::Program program;
    if (!program.start()) {
        return 1;
    }
    return QApplication::exec();
}

void processStartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        int report[2];
        if (pipe(report) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const std::string fd = std::to_string(report[1]);
        std::vector<char*> args{selfPath.data(), const_cast<char*>(kChildFlag),
                                const_cast<char*>(fd.c_str()), nullptr};
        const auto started = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, selfPath.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        close(report[1]);
        char done = 0;
        const bool painted = read(report[0], &done, 1) == 1;
        const auto elapsed = std::chrono::steady_clock::now() - started;
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!painted) {
            state.SkipWithError("the program ended before its first frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
}
BENCHMARK(processStartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == kChildFlag) {
        return runChild(1, argv, std::stoi(argv[2]));
    }
    // Without a display of its own the program draws on Qt's offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    selfPath = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
