#include "lobby/shell/display_text.h"

#include <QString>

#include "records/help_functions.h"

namespace qorva::lobby {

std::string shortStr(const std::string& str0, int characters) {
    return HelpFunctions::textLength(str0) > characters ? HelpFunctions::cutText(str0, characters) + "." : str0;
}

std::string appVersionText() {
    return QString::number(HelpFunctions::AppVersion).toStdString();
}

}  // namespace qorva::lobby
