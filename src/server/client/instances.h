// A privileged client for each instance of a deployment, wherever it runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/client/privileged_client.h"

namespace qorva::server {

class Instances {
public:
    // Begins with the instances that `core` hosts, and must end before it.
    explicit Instances(Core& core);
    void add(const std::string& name, std::unique_ptr<Link> link);

    PrivilegedClient& defaultInstance() { return *find(std::string(tree::wire::kDefaultInstance)); }
    // Null for an unknown name.
    PrivilegedClient* find(const std::string& name);
    // Where new games go (gameInstancesAmong).
    std::vector<std::string> gameInstances() const;

private:
    std::map<std::string, PrivilegedClient> clients_;
};

// Where new games go among these instances: every one but the default, or that one when there is no other.
std::vector<std::string> gameInstancesAmong(std::vector<std::string> names);

}  // namespace qorva::server
