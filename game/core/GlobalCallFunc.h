#pragma once
#include "engine/scene/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/core/TestFunction.h"

// The studio's sample code keeps its own single-instance base of the same shape.
namespace Sample {
template <typename T> using SingletonMono = Quorvex::Utils::SingletonMono<T>;
}

// A diagnostic component: its tests are run by hand from the console.
class GlobalCallFunc : public Sample::SingletonMono<GlobalCallFunc> {
public:
    engine::Ref<TestFunction> testFunc;

    // Writes the operation table of TestFunction to the error log.
    void Test1();
    void Test2();
    void Test3();

private:
    void Send(const std::string& operation, const std::vector<std::string>& args);
};
