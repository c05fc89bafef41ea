/*
 * Runs a private nginx in a temporary folder that holds its configuration, logs and served files.
 * The constructor picks the folder and the port, which stay the same for every Start, so files
 * from Put and the url survive a restart with other server lines. Start writes the configuration,
 * forks and waits until the port accepts a connection. Stop ends and reaps the process, and the
 * destructor calls it before it removes the folder.
 */
#include "support/nginx_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEchoModule = "/usr/lib/nginx/modules/ngx_http_echo_module.so";

// Binding to port 0 lets the system choose a free port, which getsockname reads back. The socket
// is closed again so that nginx can bind the number itself; 0 means failure.
int FreePort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

bool Accepts(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

// A file that cannot be opened reads as empty, so both logs are empty before the first start.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

NginxServer::NginxServer() {
    std::string pattern = (fs::temp_directory_path() / "wendrix-nginx-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` then holds the real path; on
    // failure dir_ stays empty and Start refuses.
    if (::mkdtemp(pattern.data())) dir_ = pattern;
    root_ = dir_ + "/www";
    fs::create_directories(root_);
    fs::create_directories(dir_ + "/tmp");
    port_ = FreePort();
}

NginxServer::~NginxServer() {
    Stop();
    std::error_code ec;
    // The error code overload reports a failed removal without throwing out of the destructor.
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

bool NginxServer::Start(const std::string& serverLines) {
    Stop();
    if (dir_.empty() || port_ == 0) return false;
    std::ofstream conf(dir_ + "/nginx.conf");
    // Without daemon mode and a master process the server is the forked child itself, so pid_ is
    // the process that Stop signals and waits for.
    conf << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
         << "error_log " << dir_ << "/error.log warn;\npid " << dir_ << "/nginx.pid;\n";
    // nginx accepts load_module only ahead of the events and http blocks.
    if (fs::exists(kEchoModule)) conf << "load_module " << kEchoModule << ";\n";
    // A request for the first ten bytes is logged like: GET /a HTTP/1.1 "bytes=0-9" 206 10.
    // Without a Range header the quotes hold "-".
    conf << "events { worker_connections 64; }\nhttp {\n"
         << "  log_format ranges '$request \"$http_range\" $status $body_bytes_sent';\n"
         << "  access_log " << dir_ << "/access.log ranges;\n"
         << "  client_body_temp_path " << dir_ << "/tmp/body;\n"
         << "  proxy_temp_path " << dir_ << "/tmp/proxy;\n"
         << "  fastcgi_temp_path " << dir_ << "/tmp/fastcgi;\n"
         << "  uwsgi_temp_path " << dir_ << "/tmp/uwsgi;\n"
         << "  scgi_temp_path " << dir_ << "/tmp/scgi;\n"
         << "  default_type application/octet-stream;\n"
         << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << root_ << ";\n"
         << serverLines << "\n  }\n}\n";
    conf.close();
    // Made before the fork: the child of a program with threads only calls exec.
    std::string prefix = dir_ + "/", config = dir_ + "/nginx.conf", log = dir_ + "/error.log";
    pid_ = ::fork();
    if (pid_ == 0) {
        ::execlp("nginx", "nginx", "-p", prefix.c_str(), "-c", config.c_str(), "-e", log.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ < 0) return false;
    // 500 tries 10 ms apart give nginx about 5 seconds to listen.
    for (int i = 0; i < 500; ++i) {
        if (Accepts(port_)) return true;
        // nginx ended early, for example over a bad line in `serverLines`. It is reaped here, so
        // pid_ is cleared to keep Stop from signalling it.
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Stop();
    return false;
}

void NginxServer::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::string NginxServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void NginxServer::Put(const std::string& relative, const std::string& bytes) const {
    // `relative` must not start with a slash, because joining an absolute path would discard
    // root_.
    fs::path path = fs::path(root_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> NginxServer::AccessLog() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(dir_ + "/access.log"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string NginxServer::ErrorLog() const {
    return ReadFile(dir_ + "/error.log");
}

}  // namespace testing_support
