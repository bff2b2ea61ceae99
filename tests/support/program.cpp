/*
 * Runs a built program through the shell and sends its two output streams to files in a temporary
 * folder, which are read back before the folder goes.
 */
#include "support/program.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"

#include <sys/wait.h>

Outcome runProgram(const std::string& commandLine) {
    const TemporaryFolder folder;
    // The command line stays outside the quotes, so the shell splits its arguments.
    const int status =
        std::system(fmt::format("exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                                "LC_ALL=C '{0}'/{1} >'{2}/out' 2>'{2}/err'",
                                buildFolder().string(), commandLine, folder.path.string())
                        .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::readFile(folder.path / "out").value(),
            engine::readFile(folder.path / "err").value()};
}
