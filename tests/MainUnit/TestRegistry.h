#pragma once

// Each test class registers itself here, so that one executable can run any one of them.

#include <QObject>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<std::pair<const char*, TestFactory>>& testRegistry() {
    static std::vector<std::pair<const char*, TestFactory>> registry;
    return registry;
}

template <class Test> struct RegisterTest {
    explicit RegisterTest(const char* name) {
        testRegistry().emplace_back(name, [] { return std::make_unique<Test>(); });
    }
};

#define REGISTER_WINDOW_TEST(Class) static const RegisterTest<Class> registered##Class(#Class)
