/*
 * Fails at making a component in the one way its build picked: create throws a library error, a
 * standard exception or a plain int, or returns null.
 */
#include "tests/modules/faulty_module.h"

#include "hosting/runtime_error.h"

#include <stdexcept>

#if defined(FAULT_NEEDS_MISSING_LIBRARY)
int missingDependencyAnswer();
#endif

namespace testing {

std::shared_ptr<hosting::Component> FaultyModule::create(const QString&,
                                                         const hosting::StoredSettings&,
                                                         const hosting::ComponentSite&) {
#if defined(FAULT_THROWS_RUNTIME_ERROR)
    throw hosting::RuntimeError(QStringLiteral("the licence of this strip has run out"));
#elif defined(FAULT_THROWS_STD_EXCEPTION)
    throw std::length_error("vector::reserve");
#elif defined(FAULT_THROWS_INT)
    // Not a std::exception, so only catch (int) or catch (...) stops it.
    throw 42;
#elif defined(FAULT_NEEDS_MISSING_LIBRARY)
    throw missingDependencyAnswer();
#else
    // FAULT_CREATES_NOTHING has no branch of its own and lands here.
    return nullptr;
#endif
}

} // namespace testing
