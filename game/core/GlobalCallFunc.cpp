/*
 * Lists the registered test operations and sends sample calls by name through testFunc. Send logs
 * an error and drops the call when testFunc is not set.
 */
#include "game/core/GlobalCallFunc.h"
#include "engine/log/Debug.h"
#include <nlohmann/json.hpp>

void GlobalCallFunc::Test1()
{
    const auto& ops = TestFunction::Operations();
    engine::Debug::LogError(std::to_string(ops.size()));
    for (const auto& op : ops) {
        // Dumping through json quotes and escapes the text: an operation "Add" with 2 parameters
        // logs "Add,2", quotes included.
        engine::Debug::LogError(nlohmann::json(op.name + "," + std::to_string(op.parameters.size())).dump());
        for (const auto& p : op.parameters) engine::Debug::LogError(p.typeName + " " + p.description);
    }
}

void GlobalCallFunc::Test2() { Send("Test1", {}); }

void GlobalCallFunc::Test3() { Send("Test2", {"abcd"}); }

void GlobalCallFunc::Send(const std::string& operation, const std::vector<std::string>& args)
{
    if (!testFunc) {
        engine::Debug::LogError("GlobalCallFunc: testFunc is not set");
        return;
    }
    testFunc->SendMessage(operation, args);
}
