#pragma once

#include <boost/json/object.hpp>
#include <string>

#include "platform/cloud/reference.h"
#include "platform/device.h"

namespace qorva::table {

// The transaction's body: the points are stored unless the record is of the same or a later action number.
cloud::Verdict storeScoring(cloud::Value& record, const boost::json::object& points, int actionNo);

// Hands a finished game's points to the server. Every device does, and exactly one write lands.
class ScoringRecord {
public:
    ScoringRecord(Device& device, const std::string& gameId);

    // Tries for as long as the table is open, should the link be down.
    void writeScoringbytranscation(const boost::json::object& points, int actionNo);

private:
    cloud::Reference record_;
    Scope scope_;
};

}  // namespace qorva::table
