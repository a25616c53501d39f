#pragma once
// The report server running inside the test process on a free loopback
// port, with a fresh database of its own: an SQLite file in a temporary
// directory unless the test asks for PostgreSQL.

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "support/test_database.h"
#include "tools/report-server/record_store.h"
#include "tools/report-server/report_http_server.h"
#include "tools/report-server/report_routes.h"
#include "tools/report-server/report_service.h"

namespace report_server {

class RunningReportServer {
 public:
  explicit RunningReportServer(ConnectionTimeouts timeouts = {}) : RunningReportServer(Backend::kSqlite, timeouts) {}
  explicit RunningReportServer(Backend backend, ConnectionTimeouts timeouts = {})
      : RunningReportServer(std::make_shared<TestDatabase>(backend), timeouts) {}
  // Another server on the same database, as several instances share one.
  RunningReportServer(std::shared_ptr<TestDatabase> database, ConnectionTimeouts timeouts = {})
      : database_(std::move(database)) {
    store_ = OpenRecordStore(database_->Location(), RecordStore::Access::kReadWrite);
    service_.emplace(*store_);
    dashboard_.emplace(*store_);
    routes_.emplace(*service_, &*dashboard_);
    server_.emplace(*routes_, timeouts);
    port_ = server_->Bind("127.0.0.1", 0);
    serving_ = std::thread([this] { server_->Serve(); });
  }
  ~RunningReportServer() { Stop(); }
  RunningReportServer(const RunningReportServer&) = delete;
  RunningReportServer& operator=(const RunningReportServer&) = delete;

  int Port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The SQLite file (empty for PostgreSQL).
  std::filesystem::path Database() const { return database_->File(); }
  const TestDatabase& Stored() const { return *database_; }
  std::shared_ptr<TestDatabase> SharedDatabase() const { return database_; }

  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    return client;
  }

  // Stops serving and closes the database, so the file can be reopened as
  // it stands on disk. The database stays until the object goes.
  void Stop() {
    if (!server_) return;
    server_->Stop();
    serving_.join();
    server_.reset();
    routes_.reset();
    dashboard_.reset();
    service_.reset();
    store_.reset();
  }

 private:
  std::shared_ptr<TestDatabase> database_;
  std::unique_ptr<RecordStore> store_;
  std::optional<StoringReportService> service_;
  std::optional<Dashboard> dashboard_;
  std::optional<ReportRoutes> routes_;
  std::optional<ReportHttpServer> server_;
  std::thread serving_;
  int port_ = 0;
};

}  // namespace report_server
