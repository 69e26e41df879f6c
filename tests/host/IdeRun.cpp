#include "IdeRun.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TIdeRun::TIdeRun()
{
    std::string pattern = (fs::temp_directory_path() / "tamrix-ide-test-XXXXXX").string();
    FDir = mkdtemp(pattern.data());
    fs::create_directories(Settings());
    fs::create_directories(ProjectFolder());
}

TIdeRun::~TIdeRun()
{
    std::error_code error;
    fs::remove_all(FDir, error);
}

void TIdeRun::Write(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::string TIdeRun::Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TIdeRun::WriteSettings(const std::vector<std::pair<std::string, std::string>>& experts) const
{
    std::string text = "[CompLib.Dcl.Palette]\r\nSamples=TGauge\r\n\r\n[Experts]\r\n";
    for (const auto& [key, library] : experts)
        text += key + "=" + library + "\r\n";
    Write(Settings() / "Delphi.ini", text);
}

TIdeRun::TResult TIdeRun::Run(const std::string& script, const std::vector<std::string>& arguments,
                              const fs::path& folder) const
{
    const fs::path scriptFile = FDir / "run.script", out = FDir / "out.txt", err = FDir / "err.txt";
    Write(scriptFile, script);
    std::vector<std::string> args{TAMRIX_IDE, "--script", scriptFile.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const fs::path cwd = folder.empty() ? ProjectFolder() : folder;
    const std::string settings = Settings().string();
    const pid_t pid = fork();
    if (pid == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0 || chdir(cwd.c_str()) != 0)
            _exit(127);
        setenv("TAMRIX_SETTINGS_DIR", settings.c_str(), 1);
        alarm(60);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    TResult result;
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    result.Out = Read(out);
    result.Err = Read(err);
    return result;
}
