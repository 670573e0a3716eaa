/*
 * Builds the event text formatter on the first call and hands out the same instance afterwards, so
 * a setting changed through the returned reference affects every later user.
 */
#include "events/localization/SmartFormaterRegistry.h"

#include "events/localization/GraphVariableSource.h"

namespace hw::events {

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

}  // namespace hw::events
