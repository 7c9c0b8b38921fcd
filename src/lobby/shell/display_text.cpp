/*
 * Formats the app's numeric version as text through QString's number conversion.
 */
#include "lobby/shell/display_text.h"

#include <QString>

#include "records/help_functions.h"

namespace qorva::lobby {

std::string appVersionText() {
    return QString::number(HelpFunctions::AppVersion).toStdString();
}

}  // namespace qorva::lobby
