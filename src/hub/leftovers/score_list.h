#pragma once

#include <string>
#include <vector>

#include "platform/device.h"
#include "records/records.h"

namespace qorva::leftovers {

// Adds an entry to a list of the best five scores; aborts when it would not be among them.
cloud::Verdict AddScoreTransaction(cloud::Value& leaders, int score, const std::string& email);

// Reports each child that a change of its own has carried past another in the query's order.
Subscription onChildMoved(const cloud::Query& query, cloud::SnapshotCallback report);

// A sample of the database client: a score list under "Leaders", with every kind of read, listener and write.
// While one exists, Escape quits the app.
class qcloudmetods {
public:
    static constexpr std::size_t MaxScores = 5;

    qcloudmetods(Device& device, cloud::Database& database);

    void AddScore();

    void readonce();
    void readvaluechange();
    void unsubcribechangevalue() { valueChanges_.reset(); }
    void readwithlimitandchange();
    void readbychilds();

    void writeNewUser2(const User& user);
    void writesinglevalue();
    // The update that would store a score; nothing is written.
    boost::json::object WriteNewScore(const std::string& userId, int newScore) const;
    void deletedata() { leaders_.child("users").remove(scope_); }

    std::vector<std::string> leaderBoard;
    std::string email;
    int score = 100;

private:
    void HandleValueChanged(const cloud::Result<cloud::Snapshot>& entries);
    void list(const cloud::Snapshot& entries);

    cloud::Reference leaders_;
    cloud::Reference comments_;
    int icount_ = 0;
    Subscription valueChanges_;
    Scope scope_;
};

}  // namespace qorva::leftovers
