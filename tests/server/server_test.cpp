// farmday-server as a client sees it: real server processes on loopback, on each store.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/server/ApiCaller.h"
#include "tests/server/ServerProcess.h"

namespace {

using common::wire::kLeaderboard;
using common::wire::kLoginAndroid;
using common::wire::kLoginCustom;
using common::wire::kLoginIos;
using json = nlohmann::json;
namespace wire = common::wire;

// Runs each test once per store name. gtest builds a new fixture for every test, so each has its
// own server, but the PostgreSQL runs share one database. That is why device ids and statistic
// names come from UniqueName().
class ServerTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    storeUrl_ = StoreUrlFor(GetParam());
    // StoreUrlFor() also returns an empty URL for SQLite, so the name has to be checked too.
    // Without the skip the server would start without --store and the PostgreSQL run would test
    // SQLite a second time.
    if (GetParam() == "postgresql" && storeUrl_.empty())
      GTEST_SKIP() << "FARMDAY_TEST_POSTGRES_URL is not set (./test.sh starts a cluster)";
    server_ = std::make_unique<ServerProcess>(Options());
    api_ = std::make_unique<ApiCaller>(server_->port());
  }
  ServerProcess::Options Options(std::vector<std::string> extra = {}) const {
    ServerProcess::Options options;
    options.store = storeUrl_;
    options.extraArguments = std::move(extra);
    return options;
  }
  // Logs a fresh device in; returns {account id, session token}.
  std::pair<std::string, std::string> NewAccount(const char* path = kLoginAndroid) {
    // at() below throws when the login was refused, so a test stops there instead of going on with
    // an empty session.
    json answer = api_->LoginDevice(UniqueName("device"), path);
    return {answer.at("accountId").get<std::string>(),
            answer.at("sessionToken").get<std::string>()};
  }
  ApiAnswer SaveRecord(const std::string& session, const std::string& text) {
    return api_->Post(wire::kUserDataUpdate, {{"data", {{"GameData", text}}}}, session);
  }
  // With the default empty request the server returns the entries of the session's own account.
  ApiAnswer ReadData(const std::string& session, json request = json::object()) {
    return api_->Post(wire::kUserDataGet, request, session);
  }

  std::string storeUrl_;
  std::unique_ptr<ServerProcess> server_;
  // Holds the port it was built with, so it must be made anew whenever server_ is replaced or
  // restarted.
  std::unique_ptr<ApiCaller> api_;
};

// Logs in twice with one identifier. The second answer must name the same account with
// newlyCreated false, yet carry another session token, because each of the two logins opens its
// own session.
TEST_P(ServerTest, ALoginCreatesItsAccountOnceAndReportsWhetherItIsNew) {
  for (const char* path : {kLoginAndroid, kLoginIos}) {
    const std::string device = UniqueName("device");
    json first = api_->LoginDevice(device, path);
    json second = api_->LoginDevice(device, path);
    EXPECT_TRUE(first.at("newlyCreated").get<bool>()) << path;
    EXPECT_FALSE(second.at("newlyCreated").get<bool>()) << path;
    EXPECT_EQ(first.at("accountId"), second.at("accountId")) << path;
    EXPECT_NE(first.at("sessionToken"), second.at("sessionToken")) << path;
  }
  // Custom logins send customId where LoginDevice() sends deviceId, so these requests are written
  // out by hand.
  const std::string custom = UniqueName("shared");
  json request = {{"titleId", "FARMDAY"}, {"customId", custom}, {"createAccount", true}};
  json a = api_->Post(kLoginCustom, request).body;
  json b = api_->Post(kLoginCustom, request).body;
  EXPECT_TRUE(a.at("newlyCreated").get<bool>());
  EXPECT_EQ(a.at("accountId"), b.at("accountId"));
  // The same identifier through another provider is another account.
  json android = api_->LoginDevice(custom);
  EXPECT_TRUE(android.at("newlyCreated").get<bool>());
  EXPECT_NE(android.at("accountId"), a.at("accountId"));
}

TEST_P(ServerTest, LoginsThatCannotBeServedAreRefusedWithACode) {
  struct Case {
    const char* name;
    const char* path;
    json request;
    int status;
    const char* code;
  };
  // Several rows share this id. None of the logins may succeed, so no row should leave an account
  // behind that changes the answer to another.
  const std::string unknown = UniqueName("nobody");
  const Case cases[] = {
      {"missing account, no create",
       kLoginCustom,
       {{"titleId", "FARMDAY"}, {"customId", unknown}, {"createAccount", false}},
       404,
       "AccountNotFound"},
      {"other title",
       kLoginCustom,
       {{"titleId", "OTHER"}, {"customId", unknown}, {"createAccount", true}},
       400,
       "InvalidTitleId"},
      {"no identifier",
       kLoginAndroid,
       {{"titleId", "FARMDAY"}, {"createAccount", true}},
       400,
       "InvalidRequest"},
      {"identifier with a path in it",
       kLoginAndroid,
       {{"titleId", "FARMDAY"}, {"deviceId", "../../etc/passwd"}, {"createAccount", true}},
       400,
       "InvalidRequest"},
      {"identifier too long",
       kLoginIos,
       {{"titleId", "FARMDAY"}, {"deviceId", std::string(129, 'a')}, {"createAccount", true}},
       400,
       "InvalidRequest"},
      {"device name with a control character",
       kLoginAndroid,
       {{"titleId", "FARMDAY"},
        {"deviceId", unknown},
        {"deviceName", "a\nb"},
        {"createAccount", true}},
       400,
       "InvalidRequest"},
      {"flag of the wrong type",
       kLoginCustom,
       {{"titleId", "FARMDAY"}, {"customId", unknown}, {"createAccount", "yes"}},
       400,
       "InvalidRequest"},
  };
  // The row's name goes into both messages, because a failing line number alone would not tell
  // which request it was.
  for (const Case& c : cases) {
    ApiAnswer answer = api_->Post(c.path, c.request);
    EXPECT_EQ(answer.status, c.status) << c.name;
    EXPECT_EQ(answer.code(), c.code) << c.name;
  }
}

// B stores a record first so that there is something to leak. A then tries to reach it by naming
// B's account in a read and in a write, with a round of bad tokens in between.
TEST_P(ServerTest, AnAccountReadsAndWritesOnlyItsOwnData) {
  auto [accountA, sessionA] = NewAccount();
  auto [accountB, sessionB] = NewAccount();
  ASSERT_EQ(SaveRecord(sessionB, "B's record").status, 200);

  // A's session naming B's account.
  ApiAnswer crossRead = ReadData(sessionA, {{"accountId", accountB}});
  // 403 means that the session is good but the account is not its own; the bad tokens below get
  // 401 because there is no session at all.
  EXPECT_EQ(crossRead.status, 403);
  EXPECT_EQ(crossRead.code(), "NotAuthorized");
  // Searches the whole raw answer, so the record may not turn up inside an error text either.
  EXPECT_EQ(crossRead.raw.find("B's record"), std::string::npos);

  // Forged, missing and malformed tokens.
  const std::string forged(64, 'a');
  // The tokens are a made-up one, an empty one, for which Post() sends no session header, a piece
  // of SQL, and B's real token with one character added, which fails only if the whole token is
  // compared.
  for (const std::string& token :
       {forged, std::string(), std::string("' OR 1=1 --"), sessionB + "0"}) {
    ApiAnswer read = ReadData(token, {{"accountId", accountB}});
    EXPECT_EQ(read.status, 401) << token;
    EXPECT_EQ(read.code(), "NotAuthenticated") << token;
    EXPECT_EQ(SaveRecord(token, "overwritten").status, 401) << token;
  }

  // A write with A's session lands in A's account only, whatever the body says.
  EXPECT_EQ(api_->Post(wire::kUserDataUpdate,
                       {{"accountId", accountB}, {"data", {{"GameData", "from A"}}}}, sessionA)
                .status,
            200);
  // Reading through both sessions shows where the write went. B's unchanged record also proves
  // that none of the refused "overwritten" saves got through.
  json ofB = ReadData(sessionB).body;
  EXPECT_EQ(ofB["data"]["GameData"]["value"], "B's record");
  json ofA = ReadData(sessionA, {{"accountId", accountA}}).body;
  EXPECT_EQ(ofA["data"]["GameData"]["value"], "from A");
  EXPECT_EQ(ofA["accountId"], accountA);
}

TEST_P(ServerTest, AnExpiredSessionIsRefusedAndALoginGivesANewOne) {
  // About 1.1 seconds of session.
  server_ = std::make_unique<ServerProcess>(Options({"--session-hours", "0.0003"}));
  // The replacement server listens on a port of its own, which the caller made in SetUp() does not
  // know.
  api_ = std::make_unique<ApiCaller>(server_->port());
  const std::string device = UniqueName("device");
  const std::string session = api_->LoginDevice(device).at("sessionToken");
  ASSERT_EQ(SaveRecord(session, "before").status, 200);
  // 0.0003 hours are 1.08 seconds, so the session is well past its end after 2.2. The save above
  // has to finish within that first second.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  ApiAnswer late = SaveRecord(session, "after");
  EXPECT_EQ(late.status, 401);
  // On a shared database another server's login may already have swept the expired session.
  if (GetParam() == "sqlite") {
    // This SQLite file belongs to this server alone and nobody has logged in since, so the expired
    // session is still stored and can be told apart from an unknown one.
    EXPECT_EQ(late.code(), "SessionExpired");
  } else {
    EXPECT_TRUE(late.code() == "SessionExpired" || late.code() == "NotAuthenticated")
        << late.code();
  }
  // The same device leads back to the same account, and the entries belong to the account, so a
  // new session reads what the expired one saved.
  const std::string fresh = api_->LoginDevice(device).at("sessionToken");
  EXPECT_EQ(ReadData(fresh).body["data"]["GameData"]["value"], "before");
  // The login swept the expired session away.
  EXPECT_EQ(SaveRecord(session, "after").code(), "NotAuthenticated");
}

// One account goes through all the steps, and the key counts further down build on what the
// earlier steps left, so the order matters.
TEST_P(ServerTest, UserDataKeepsEntriesWithinItsLimits) {
  auto [account, session] = NewAccount();
  ASSERT_EQ(api_->Post(wire::kUserDataUpdate, {{"data", {{"GameData", "one"}, {"Other", "two"}}}},
                       session)
                .status,
            200);
  // null deletes a key; the rest stays.
  ASSERT_EQ(api_->Post(wire::kUserDataUpdate, {{"data", {{"Other", nullptr}}}}, session).status,
            200);
  json data = ReadData(session).body["data"];
  EXPECT_EQ(data.size(), 1u);
  EXPECT_EQ(data["GameData"]["value"], "one");

  struct Case {
    const char* name;
    json data;
    const char* code;
  };
  // Eleven keys are one more than the ten per request that the batches below get accepted.
  json tooManyKeys = json::object();
  for (int i = 0; i < 11; ++i) tooManyKeys["k" + std::to_string(i)] = "v";
  const Case cases[] = {
      {"value over the size limit",
       {{"GameData", std::string(wire::kMaxUserDataValueBytes + 1, 'x')}},
       "InvalidUserData"},
      {"key with a quote", {{"Game'Data", "v"}}, "InvalidUserData"},
      {"key too long", {{std::string(65, 'k'), "v"}}, "InvalidUserData"},
      {"value not a string", {{"GameData", 5}}, "InvalidUserData"},
      {"no keys", json::object(), "InvalidUserData"},
      {"too many keys at once", tooManyKeys, "InvalidUserData"},
  };
  for (const Case& c : cases) {
    ApiAnswer answer = api_->Post(wire::kUserDataUpdate, {{"data", c.data}}, session);
    EXPECT_EQ(answer.status, 400) << c.name;
    EXPECT_EQ(answer.code(), c.code) << c.name;
  }
  // Two of the refused rows write to GameData, so the old value shows that a refusal stores
  // nothing.
  EXPECT_EQ(ReadData(session).body["data"]["GameData"]["value"], "one");

  // The account's key count is capped; a write past it leaves everything as it was.
  for (int batch = 0; batch < 5; ++batch) {
    // GameData is already there, so four batches of ten make 1 + 40 = 41 keys and pass, while the
    // fifth would make 51 and is refused. The names run on across batches: batch 3 with i = 7
    // gives key37, so no batch overwrites another's keys.
    json entries = json::object();
    for (int i = 0; i < 10; ++i) entries["key" + std::to_string(batch * 10 + i)] = "v";
    ApiAnswer answer = api_->Post(wire::kUserDataUpdate, {{"data", entries}}, session);
    EXPECT_EQ(answer.status, batch < 4 ? 200 : 400) << batch;
    if (batch == 4) {
      EXPECT_EQ(answer.code(), "UserDataLimitExceeded");
    }
  }
  // Exactly 41 means that the fifth batch was dropped whole; a server that filled up to the cap
  // first would show more.
  EXPECT_EQ(ReadData(session).body["data"].size(), 41u);
  // The biggest value allowed goes through whole.
  const std::string largest(wire::kMaxUserDataValueBytes, 'y');
  // Replaces an existing key, so the account's key count stays the same and only the size of the
  // value is tested.
  ASSERT_EQ(SaveRecord(session, largest).status, 200);
  EXPECT_EQ(ReadData(session).body["data"]["GameData"]["value"], largest);
}

TEST_P(ServerTest, DisplayNamesAreCheckedAndStoredAsPlainText) {
  auto [account, session] = NewAccount();
  const std::string statistic = UniqueName("Names");
  // Names are read back through a leaderboard, so the account needs a value on one first. The
  // statistic is new, which makes this account its only entry and entries[0] the right one to look
  // at.
  ASSERT_EQ(api_->Post(wire::kStatisticsUpdate,
                       {{"statistics", {{{"name", statistic}, {"value", 1}}}}}, session)
                .status,
            200);
  auto shownName = [&] {
    json board = api_->Post(kLeaderboard, {{"statistic", statistic}}, session).body;
    return board["entries"][0]["displayName"];
  };
  // An account without a name is still listed, with null in place of the name.
  EXPECT_TRUE(shownName().is_null());

  struct Case {
    std::string name;
    bool accepted;
  };
  // Accepted names must come back unchanged, including the non-ASCII letters. On length, 2 and 26
  // characters are refused; the first SQL row has 27 characters, the second only 18.
  const Case cases[] = {
      {"Farmer Joe", true},
      {"Ümit Çiftçi", true},
      {"x'); DROP TABLE accounts;--", false},  // too long, refused
      {"'; DROP TABLE a;--", true},            // stored as it is
      {"ab", false},
      {std::string(26, 'n'), false},
      {std::string(10000, 'n'), false},
      {"   ", false},
      {"tab\there", false},
      {"", false},
  };
  for (const Case& c : cases) {
    ApiAnswer answer = api_->Post(wire::kDisplayName, {{"displayName", c.name}}, session);
    // Cutting the name to 40 bytes keeps the row of 10000 letters from flooding the test output.
    EXPECT_EQ(answer.status, c.accepted ? 200 : 400) << c.name.substr(0, 40);
    if (c.accepted)
      EXPECT_EQ(shownName(), c.name);
    else
      EXPECT_EQ(answer.code(), "InvalidDisplayName") << c.name.substr(0, 40);
  }
  // This was the last accepted row, so the six refused ones after it left the stored name alone.
  EXPECT_EQ(shownName(), "'; DROP TABLE a;--");
  // Bytes that are not UTF-8 never reach the name.
  EXPECT_EQ(api_->PostRaw(wire::kDisplayName, "{\"displayName\": \"bad\xff utf8\"}",
                          {{wire::kSessionHeader, session}})
                .status,
            400);
  // The request above is written as raw text because dump() throws on a string that is not valid
  // UTF-8.
  EXPECT_EQ(shownName(), "'; DROP TABLE a;--");
  // Every table is still there: logins, saves and boards go on.
  auto [other, otherSession] = NewAccount();
  EXPECT_EQ(SaveRecord(otherSession, "still works").status, 200);
  EXPECT_EQ(api_->Post(wire::kDisplayName, {{"displayName", "Farmer"}}, "").code(),
            "NotAuthenticated");
}

TEST_P(ServerTest, TheLeaderboardRanksByValueThenByWhoGotThereFirst) {
  const std::string statistic = UniqueName("Score");
  struct Player {
    std::string account, session;
    int value;
    std::string name;
  };
  std::vector<Player> players;
  const int values[] = {30, 50, 30, 10, 50};
  for (int i = 0; i < 5; ++i) {
    // Player 3 comes in through the iOS login so that both values of origination appear on the
    // board.
    auto [account, session] = NewAccount(i == 3 ? kLoginIos : kLoginAndroid);
    players.push_back({account, session, values[i], "Player " + std::to_string(i)});
    api_->Post(wire::kDisplayName, {{"displayName", players.back().name}}, session);
    // Each report is answered before the next is sent, so players reach their values in index
    // order, and that order decides between equals.
    ASSERT_EQ(api_->Post(wire::kStatisticsUpdate,
                         {{"statistics", {{{"name", statistic}, {"value", values[i]}}}}}, session)
                  .status,
              200);
  }
  // Reporting an unchanged value again keeps its place among equals.
  api_->Post(wire::kStatisticsUpdate, {{"statistics", {{{"name", statistic}, {"value", 50}}}}},
             players[1].session);

  // 100 is the largest max the server takes; 101 is among the refused requests below.
  json board = api_->Post(kLeaderboard, {{"statistic", statistic}, {"start", 0}, {"max", 100}},
                          players[0].session)
                   .body;
  // The values by player are 30, 50, 30, 10, 50. The highest come first and equals stay in
  // reporting order: 50 for players 1 and 4, 30 for 0 and 2, then 10 for 3. Had the repeated 50
  // counted as a new arrival, player 1 would stand behind player 4.
  const int expectedOrder[] = {1, 4, 0, 2, 3};
  ASSERT_EQ(board["entries"].size(), 5u);
  for (int position = 0; position < 5; ++position) {
    const json& entry = board["entries"][position];
    const Player& player = players[expectedOrder[position]];
    EXPECT_EQ(entry["position"], position);
    EXPECT_EQ(entry["accountId"], player.account);
    EXPECT_EQ(entry["value"], player.value);
    EXPECT_EQ(entry["displayName"], player.name);
    EXPECT_EQ(entry["origination"], expectedOrder[position] == 3 ? "IOS" : "Android");
  }
  json page = api_->Post(kLeaderboard, {{"statistic", statistic}, {"start", 2}, {"max", 2}},
                         players[0].session)
                  .body;
  // Start 2 with max 2 cuts out the two players with 30. Their position still counts from the top
  // of the board, not of the page, and the tie is settled as on the full board.
  ASSERT_EQ(page["entries"].size(), 2u);
  EXPECT_EQ(page["entries"][0]["position"], 2);
  EXPECT_EQ(page["entries"][0]["accountId"], players[0].account);
  EXPECT_EQ(page["entries"][1]["accountId"], players[2].account);

  // The refused requests are a max over the limit, a negative start and a statistic name with
  // spaces.
  for (json bad :
       {json{{"statistic", statistic}, {"max", 101}}, json{{"statistic", statistic}, {"start", -1}},
        json{{"statistic", "no spaces allowed"}}})
    EXPECT_EQ(api_->Post(kLeaderboard, bad, players[0].session).status, 400) << bad.dump();
  EXPECT_EQ(api_->Post(kLeaderboard, {{"statistic", statistic}}, "").status, 401);
}

TEST_P(ServerTest, ANewStatisticVersionStartsAFreshBoardAndClosesTheOldOne) {
  const std::string statistic = UniqueName("Season");
  auto [a, sessionA] = NewAccount();
  auto [b, sessionB] = NewAccount();
  auto report = [&](const std::string& session, int value, int version) {
    return api_->Post(
        wire::kStatisticsUpdate,
        {{"statistics", {{{"name", statistic}, {"value", value}, {"version", version}}}}}, session);
  };
  ASSERT_EQ(report(sessionA, 100, 0).status, 200);
  // B's report with version 1 opens the new board and closes version 0 for everyone, so A's next
  // report for version 0 gets a 409.
  ASSERT_EQ(report(sessionB, 5, 1).status, 200);
  ApiAnswer closed = report(sessionA, 200, 0);
  EXPECT_EQ(closed.status, 409);
  EXPECT_EQ(closed.code(), "StatisticVersionClosed");
  // The request names no version and gets the current board. A's 100 belongs to version 0 and is
  // not carried over, so B stands alone with 5.
  json board = api_->Post(kLeaderboard, {{"statistic", statistic}}, sessionA).body;
  ASSERT_EQ(board["entries"].size(), 1u);
  EXPECT_EQ(board["entries"][0]["accountId"], b);
  // A joins the new board with 7, which puts it ahead of B's 5.
  EXPECT_EQ(report(sessionA, 7, 1).status, 200);
  board = api_->Post(kLeaderboard, {{"statistic", statistic}}, sessionA).body;
  ASSERT_EQ(board["entries"].size(), 2u);
  EXPECT_EQ(board["entries"][0]["accountId"], a);
  // A negative version is refused as a bad statistic, while the value below, 5000000000, is beyond
  // a 32-bit integer and is refused as a bad request.
  EXPECT_EQ(report(sessionA, 1, -1).code(), "InvalidStatistic");
  EXPECT_EQ(api_->Post(wire::kStatisticsUpdate,
                       {{"statistics", {{{"name", statistic}, {"value", 5000000000LL}}}}}, sessionA)
                .code(),
            "InvalidRequest");
}

TEST_P(ServerTest, MalformedRequestsGetAJsonErrorAndTheServerCarriesOn) {
  auto [account, session] = NewAccount();
  struct Case {
    const char* name;
    std::string body;
    int status;
    const char* code;
  };
  // The "too large" row is nothing but spaces, so 413 instead of 400 shows that size is judged
  // before the JSON is parsed. The "binary" row passes its length of 4 because its first byte is
  // zero; as a plain C string it would be empty and repeat the last row.
  const Case cases[] = {
      {"not JSON", "{\"titleId\": ", 400, "InvalidRequest"},
      {"an array", "[1, 2, 3]", 400, "InvalidRequest"},
      {"nested too deep", std::string(200, '[') + std::string(200, ']'), 400, "InvalidRequest"},
      {"deep inside an object", "{\"a\":" + std::string(50, '[') + std::string(50, ']') + "}", 400,
       "InvalidRequest"},
      {"too large", std::string(wire::kMaxRequestBytes + 10, ' '), 413, "RequestTooLarge"},
      {"binary", std::string("\x00\x01\x02\xff", 4), 400, "InvalidRequest"},
      {"empty", "", 400, "InvalidRequest"},
  };
  // With a valid session the data update cannot fail with 401, so what it answers is down to the
  // body.
  httplib::Headers headers{{wire::kSessionHeader, session}};
  for (const Case& c : cases) {
    for (const char* path : {kLoginAndroid, wire::kUserDataUpdate}) {
      ApiAnswer answer = api_->PostRaw(path, c.body, headers);
      EXPECT_EQ(answer.status, c.status) << c.name << " " << path;
      EXPECT_EQ(answer.code(), c.code) << c.name << " " << path;
    }
  }
  ApiAnswer unknown = api_->Get("/v1/../../etc/passwd");
  EXPECT_EQ(unknown.status, 404);
  // Unknown paths get the same JSON error form as the API calls, which is what lets code() read
  // them.
  EXPECT_EQ(api_->Get("/v1/nothing").code(), "NotFound");
  EXPECT_EQ(api_->Get(wire::kHealth).body["ok"], true);
  // The same session still saves, so the bad requests harmed neither the process nor the login.
  EXPECT_EQ(SaveRecord(session, "after the noise").status, 200);
}

TEST_P(ServerTest, ARestartedServerFindsEverythingItAcknowledged) {
  const std::string device = UniqueName("device");
  json login = api_->LoginDevice(device);
  ASSERT_EQ(SaveRecord(login["sessionToken"], "kept").status, 200);
  // Waits for the old process to end and then starts one with the same options, so the data folder
  // and store stay the same.
  server_->Restart();
  // The new process asks for a free port again, so the caller is rebuilt with the current one.
  api_ = std::make_unique<ApiCaller>(server_->port());
  // Sessions live in the store, so the old one still works.
  EXPECT_EQ(ReadData(login["sessionToken"]).body["data"]["GameData"]["value"], "kept");
  json again = api_->LoginDevice(device);
  // The device is still known, so this login finds the old account instead of making another.
  EXPECT_FALSE(again["newlyCreated"].get<bool>());
  EXPECT_EQ(again["accountId"], login["accountId"]);
}

// Eight clients race to create the account for one device. Whichever wins, all must be told the
// same account id and exactly one may be told that it is new.
TEST_P(ServerTest, LoginsOfOneDeviceAtOnceMakeOneAccount) {
  const std::string device = UniqueName("device");
  std::vector<std::string> accounts(8);
  std::vector<bool> created(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      // Each thread has a client of its own, so the logins can be under way side by side instead
      // of queuing on one connection.
      ApiCaller caller(server_->port());
      json answer = caller.LoginDevice(device);
      accounts[i] = answer.value("accountId", "");
      created[i] = answer.value("newlyCreated", false);
    });
  for (auto& thread : threads) thread.join();
  for (const std::string& account : accounts) EXPECT_EQ(account, accounts[0]);
  // An error answer has no accountId and falls back to "". Eight failed logins would therefore
  // agree with each other, and this line rules that out.
  EXPECT_FALSE(accounts[0].empty());
  EXPECT_EQ(std::count(created.begin(), created.end(), true), 1);
}

TEST_P(ServerTest, PushMessagesReachTheRegisteredDeviceOnceAndOnlyFromTheOperator) {
  const std::string device = UniqueName("phone");
  ApiAnswer registered = api_->Post(wire::kPushRegister, {{"deviceId", device}});
  ASSERT_EQ(registered.status, 200);
  const std::string token = registered.body["pushToken"];
  httplib::Headers operatorHeaders{{wire::kOperatorHeader, "operator-secret-for-tests"}};
  httplib::Headers wrongOperator{{wire::kOperatorHeader, "guess"}};
  // This message is addressed by push token, the second one below by device id; both must reach
  // the same phone.
  const std::string message =
      json{{"pushToken", token}, {"sender", "farm-news"}, {"body", "Eggs are in"}}.dump();

  // Posts without the operator's secret, or with a wrong one, must not queue anything. The count
  // of two further down would show it if they did.
  EXPECT_EQ(api_->PostRaw(wire::kOperatorPush, message).code(), "NotAuthorized");
  EXPECT_EQ(api_->PostRaw(wire::kOperatorPush, message, wrongOperator).code(), "NotAuthorized");
  ASSERT_EQ(api_->PostRaw(wire::kOperatorPush, message, operatorHeaders).status, 200);
  ASSERT_EQ(
      api_->PostRaw(wire::kOperatorPush,
                    json{{"deviceId", device}, {"sender", "farm-news"}, {"body", "Second"}}.dump(),
                    operatorHeaders)
          .status,
      200);

  httplib::Headers device1{{wire::kPushTokenHeader, token}};
  json taken = api_->PostRaw(wire::kPushMessages, "", device1).body;
  // Messages come out in the order they were posted. Reading also takes them off the queue, so the
  // next read is empty.
  ASSERT_EQ(taken["messages"].size(), 2u);
  EXPECT_EQ(taken["messages"][0]["sender"], "farm-news");
  EXPECT_EQ(taken["messages"][0]["body"], "Eggs are in");
  EXPECT_EQ(taken["messages"][1]["body"], "Second");
  EXPECT_TRUE(api_->PostRaw(wire::kPushMessages, "", device1).body["messages"].empty());
  // A token nobody registered is an error, not an empty list, so a client can tell that from
  // having no messages.
  EXPECT_EQ(api_->PostRaw(wire::kPushMessages, "", {{wire::kPushTokenHeader, std::string(64, 'f')}})
                .code(),
            "PushTokenUnknown");
  EXPECT_EQ(
      api_->PostRaw(
              wire::kOperatorPush,
              json{{"pushToken", std::string(64, 'f')}, {"sender", "x"}, {"body", "y"}}.dump(),
              operatorHeaders)
          .code(),
      "PushTokenUnknown");
  EXPECT_EQ(api_->Get(wire::kPushStatus).body["available"], true);
}

TEST_P(ServerTest, TheAdConfigurationAndCampaignPictureComeFromTheDataFolder) {
  // The data folder is fresh and holds no configuration yet. The files are added while the server
  // runs and are served without a restart.
  EXPECT_EQ(api_->Get(wire::kAdsConfig).code(), "NotFound");
  const std::string config = R"({"FirstPriorityInsterstitial":"Admob"})";
  // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
  // file before it is requested.
  std::ofstream(server_->dataFolder() / "ads-config.json") << config;
  std::ofstream(server_->dataFolder() / "campaign.png", std::ios::binary) << "\x89PNG fake";
  ApiAnswer served = api_->Get(wire::kAdsConfig);
  EXPECT_EQ(served.status, 200);
  // Compares the raw text, so the file must be passed on as it stands and not parsed and written
  // again.
  EXPECT_EQ(served.raw, config);
  EXPECT_EQ(api_->Get(wire::kCampaignPicture).raw, "\x89PNG fake");
}

TEST_P(ServerTest, TwoServersOnOneStoreWorkAsOne) {
  ServerProcess::Options second = Options();
  second.dataFolder = server_->dataFolder();  // the SQLite file, or the same database
  // The folder was given, so this server does not own it and leaves it in place when it stops at
  // the end of the test, before server_ does.
  ServerProcess other(second);
  ApiCaller otherApi(other.port());
  const std::string device = UniqueName("device");
  json login = api_->LoginDevice(device);
  // The session was issued by the first server and is used on the second, which works only because
  // both look sessions up in the shared store.
  ASSERT_EQ(otherApi
                .Post(wire::kUserDataUpdate, {{"data", {{"GameData", "saved on two"}}}},
                      login["sessionToken"])
                .status,
            200);
  EXPECT_EQ(ReadData(login["sessionToken"]).body["data"]["GameData"]["value"], "saved on two");
  json again = otherApi.LoginDevice(device);
  EXPECT_FALSE(again["newlyCreated"].get<bool>());
  EXPECT_EQ(again["accountId"], login["accountId"]);
}

// The store name becomes the end of the test name, as in
// Stores/ServerTest.TwoServersOnOneStoreWorkAsOne/sqlite. gtest allows only letters, digits and
// underscores there, so a new store name has to keep to them.
INSTANTIATE_TEST_SUITE_P(Stores, ServerTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
