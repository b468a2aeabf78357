#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <functional>
#include <string>
#include <vector>

// A diagnostic target for calls by operation name. C++ cannot list a class's
// operations by itself, so the class keeps a table of them.
class TestFunction : public engine::MonoBehaviour {
public:
    struct Parameter {
        std::string typeName;
        std::string description;
    };
    struct Operation {
        std::string name;
        std::vector<Parameter> parameters;
        std::function<void(TestFunction&, const std::vector<std::string>&)> call;
    };

    void Test1();
    void Test2(const std::string& text);

    static const std::vector<Operation>& Operations();
    // Calls the operation of that name; an unknown name or a wrong argument count is logged.
    bool SendMessage(const std::string& operation, const std::vector<std::string>& args = {});

    int calls = 0;
    std::string lastText;
};
