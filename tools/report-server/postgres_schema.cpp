#include "tools/report-server/postgres_schema.h"

#include <pqxx/transaction>

#include <string>

namespace report_server {
namespace {

// Taken by every instance that sets up the schema or adds a day, so that
// instances starting together on one database do not race.
constexpr const char* kLockSchema = "SELECT pg_advisory_xact_lock(3636001)";

// The same tables and columns as the SQLite file. The rows of each day sit
// in a partition of their own ("events_20240131"), so old days are dropped
// whole; ids come from one sequence per table, shared by all instances.
constexpr const char* kCreateSchema = R"sql(
CREATE TABLE IF NOT EXISTS report_schema (version integer NOT NULL);
CREATE SEQUENCE IF NOT EXISTS events_id_seq;
CREATE TABLE IF NOT EXISTS events (
  id bigint NOT NULL DEFAULT nextval('events_id_seq'),
  received_at bigint NOT NULL,
  kind text NOT NULL,
  name text NOT NULL,
  uid text NOT NULL,
  uid_field text NOT NULL,
  app_name text NOT NULL,
  phone_platform text NOT NULL,
  value integer NOT NULL,
  income integer NOT NULL,
  version text NOT NULL,
  created bigint NOT NULL,
  adid text,
  idfa text,
  ad text,
  body text NOT NULL,
  PRIMARY KEY (id, received_at)
) PARTITION BY RANGE (received_at);
CREATE INDEX IF NOT EXISTS events_by_name ON events (name);
CREATE INDEX IF NOT EXISTS events_by_day ON events (received_at);
CREATE INDEX IF NOT EXISTS events_by_device ON events (uid, received_at);
CREATE SEQUENCE IF NOT EXISTS stages_id_seq;
CREATE TABLE IF NOT EXISTS stages (
  id bigint NOT NULL DEFAULT nextval('stages_id_seq'),
  received_at bigint NOT NULL,
  sid text NOT NULL,
  uid text NOT NULL,
  app_name text NOT NULL,
  uid_field text NOT NULL,
  created bigint NOT NULL,
  phone_platform text NOT NULL,
  stage_version text NOT NULL,
  time integer NOT NULL,
  result integer NOT NULL,
  custom text NOT NULL,
  body text NOT NULL,
  PRIMARY KEY (id, received_at)
) PARTITION BY RANGE (received_at);
CREATE INDEX IF NOT EXISTS stages_by_sid ON stages (sid);
CREATE INDEX IF NOT EXISTS stages_by_day ON stages (received_at);
CREATE INDEX IF NOT EXISTS stages_by_device ON stages (uid, received_at);
-- Adds the partitions of one day (days counted from 1970-01-01 UTC). The
-- names are made here from the number, never from a client's text.
CREATE OR REPLACE FUNCTION report_add_day(day bigint) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  first_second bigint := day * 86400;
  suffix text := to_char(to_timestamp(day * 86400) AT TIME ZONE 'UTC', 'YYYYMMDD');
BEGIN
  PERFORM pg_advisory_xact_lock(3636001);
  EXECUTE format('CREATE TABLE IF NOT EXISTS %I PARTITION OF events FOR VALUES FROM (%s) TO (%s)',
                 'events_' || suffix, first_second, first_second + 86400);
  EXECUTE format('CREATE TABLE IF NOT EXISTS %I PARTITION OF stages FOR VALUES FROM (%s) TO (%s)',
                 'stages_' || suffix, first_second, first_second + 86400);
END
$$;
INSERT INTO report_schema (version) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM report_schema);
)sql";

constexpr const char* kReadVersion = "SELECT max(version) FROM report_schema";
constexpr const char* kHasSchema = "SELECT to_regclass('report_schema') IS NOT NULL";

}  // namespace

void PreparePostgresSchema(pqxx::connection& connection, bool writable) {
  pqxx::work transaction(connection);
  if (writable) {
    transaction.exec(kLockSchema);
    transaction.exec(kCreateSchema);
  } else if (!transaction.exec1(kHasSchema)[0].as<bool>()) {
    throw StorageError("the database holds no report tables");
  }
  const auto version = transaction.exec1(kReadVersion)[0];
  if (version.is_null() || version.as<int>() != kPostgresSchemaVersion) {
    throw StorageError("unknown report database version " + std::string(version.c_str()));
  }
  transaction.commit();
}

}  // namespace report_server
