/*
 * Builds one formatter on the first call and returns that same object afterwards, with the graph
 * variable source inserted at index 0 and errors ignored.
 */
#include "core/localization/SmartFormaterRegistry.h"

#include "core/localization/GraphVariableSource.h"

namespace hw::core {

platform::SmartFormatter& SmartFormaterRegistry::SmartFormater() {
    static platform::SmartFormatter formater = [] {
        platform::SmartFormatter f;
        f.InsertSource(0, GraphVariableSource());
        f.SetFormatErrorAction(platform::SmartErrorAction::Ignore);
        f.SetParseErrorAction(platform::SmartErrorAction::Ignore);
        return f;
    }();
    return formater;
}

}  // namespace hw::core
