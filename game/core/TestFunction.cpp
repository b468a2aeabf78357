/*
 * Lets callers run an operation of the class by its name and text arguments. SendMessage looks the
 * name up in the table from Operations, checks the argument count, then calls the matching method,
 * which counts the call and logs it.
 */
#include "game/core/TestFunction.h"
#include "engine/log/Debug.h"

void TestFunction::Test1()
{
    ++calls;
    engine::Debug::Log("TestFunction Test1");
}

void TestFunction::Test2(const std::string& text)
{
    ++calls;
    lastText = text;
    engine::Debug::Log("TestFunction Test2 " + text);
}

const std::vector<TestFunction::Operation>& TestFunction::Operations()
{
    // Built once, on the first call. Each entry's parameter list must match what its lambda reads:
    // Test2 declares one parameter and reads a[0].
    static const std::vector<Operation> table = {
        {"Test1", {}, [](TestFunction& t, const std::vector<std::string>&) { t.Test1(); }},
        {"Test2",
         {{"String", "text written to the log"}},
         [](TestFunction& t, const std::vector<std::string>& a) { t.Test2(a[0]); }},
    };
    return table;
}

bool TestFunction::SendMessage(const std::string& operation, const std::vector<std::string>& args)
{
    for (const auto& op : Operations()) {
        if (op.name != operation) continue;
        // This check is what makes a[0] in the table valid: "Test2" with no arguments compares 1
        // with 0 and stops here, leaving calls unchanged.
        if (op.parameters.size() != args.size()) {
            engine::Debug::LogError("TestFunction " + operation + " takes " + std::to_string(op.parameters.size()) +
                                    " arguments, got " + std::to_string(args.size()));
            return false;
        }
        op.call(*this, args);
        return true;
    }
    engine::Debug::LogError("TestFunction has no operation " + operation);
    return false;
}
