#pragma once
// A PostgreSQL server of the test's own: a fresh cluster (initdb) in a
// temporary directory, started with pg_ctl on a free loopback port, with
// no Unix socket, stopped and removed when the object goes. PostgreSQL
// refuses to run as root, so under root the cluster belongs to "nobody"
// and the programs run as that user through runuser.

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <pqxx/pqxx>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temporary_directory.h"

namespace report_server {

class TemporaryPostgres {
 public:
  // Tests run without fsync, for speed; a benchmark asks for durable
  // commits, as a real server makes them.
  enum class Commits { kFastForTests, kDurable };

  explicit TemporaryPostgres(Commits commits = Commits::kFastForTests) {
    const std::filesystem::path bin = BinDirectory();
    if (::geteuid() == 0) {
      const passwd* nobody = ::getpwnam("nobody");
      if (nobody == nullptr) throw std::runtime_error("no user \"nobody\" to run PostgreSQL as");
      if (::chown(directory_.Path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        throw std::runtime_error("cannot hand " + directory_.Path().string() + " to nobody");
      }
      run_as_ = {"runuser", "-u", "nobody", "--"};
    }
    Run(bin / "initdb",
        {"-D", Data(), "-U", "postgres", "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync", "--no-instructions"});
    // Appending keeps the file's owner, so the server can still read it.
    port_ = FreePort();
    std::ofstream(Data() + "/postgresql.conf", std::ios::app)
        << "\nport = " << port_ << "\nlisten_addresses = '127.0.0.1'\nunix_socket_directories = ''\n"
        << (commits == Commits::kFastForTests ? "fsync = off\n" : "") << "max_connections = 200\n";
    Run(bin / "pg_ctl", {"-D", Data(), "-l", directory_.Path().string() + "/server.log", "-w", "-t", "60", "start"});
    started_ = true;
  }

  ~TemporaryPostgres() {
    if (started_) {
      try {
        Run(BinDirectory() / "pg_ctl", {"-D", Data(), "-m", "immediate", "-w", "stop"});
      } catch (const std::exception&) {
        // The directory goes anyway; a server left behind has lost its files.
      }
    }
  }
  TemporaryPostgres(const TemporaryPostgres&) = delete;
  TemporaryPostgres& operator=(const TemporaryPostgres&) = delete;

  int Port() const { return port_; }

  // A connection URI for database name on this server.
  std::string Url(const std::string& database) const {
    return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/" + database;
  }

  // Creates an empty database and returns its URI.
  std::string NewDatabase() {
    static std::atomic<int> made = 0;
    const std::string name = "reports_" + std::to_string(++made);
    pqxx::connection admin(Url("postgres"));
    pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
    return Url(name);
  }

  // One server for the whole test program, started on first use.
  static TemporaryPostgres& Shared() {
    static TemporaryPostgres server;
    return server;
  }

 private:
  static std::filesystem::path BinDirectory() {
    // Debian keeps the server programs per major version, off PATH.
    std::filesystem::path newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
      if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > newest) newest = entry.path();
    }
    if (newest.empty())
      throw std::runtime_error("no PostgreSQL server under /usr/lib/postgresql (tools/install-deps.sh)");
    return newest / "bin";
  }

  static int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(probe);
      throw std::runtime_error("no free port");
    }
    ::close(probe);
    return ntohs(address.sin_port);
  }

  std::string Data() const { return directory_.Path().string() + "/data"; }

  void Run(const std::filesystem::path& program, std::vector<std::string> arguments) const {
    std::filesystem::path command = program;
    if (!run_as_.empty()) {
      command = std::filesystem::exists("/usr/sbin/runuser") ? "/usr/sbin/runuser" : "/sbin/runuser";
      std::vector<std::string> wrapped(run_as_.begin() + 1, run_as_.end());
      wrapped.push_back(program.string());
      wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
      arguments = std::move(wrapped);
    }
    ChildProcess child(command, arguments, true);
    if (child.Wait() != 0) {
      std::ifstream log(directory_.Path() / "server.log");
      const std::string server_log((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      throw std::runtime_error(program.filename().string() + " failed: " + child.Errors() + child.Output() +
                               server_log);
    }
  }

  TemporaryDirectory directory_;
  std::vector<std::string> run_as_;  // the runuser words, under root
  int port_ = 0;
  bool started_ = false;
};

}  // namespace report_server
