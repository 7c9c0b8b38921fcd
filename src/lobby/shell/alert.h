/*
 * Declares the lobby's banner and its fixed Arabic messages; a new alert and an early hide both
 * cancel the pending timer, so at most one countdown runs.
 */
#pragma once

#include <string>

#include "platform/engine/scene_object.h"

namespace qorva::lobby {

inline const std::string ACCOUNT_LINKEDBEFORE = "عفوا هذا الحساب مسجل من قبل.";
inline const std::string CONNECTION_ERROR = "حدث خطا فى الاتصال . برجاء المحاولة لاحقا";
inline const std::string CONNECTION_CANCELED = "تم ألغاء التسجيل";
inline const std::string FACEBOOK_ERROR_INIT = "تعذر الوصول لتطبيق الفيس بوك";

// The banner (Alert.qml) that holds the newest alert for three seconds.
class Alert {
public:
    Alert(Clock& clock, SceneObject& alertView) : alertView_(alertView), scope_(clock) {}

    void showAlert(const std::string& alertMsg);
    void hideAlert();
    void showGameIsNotAvailableAtThisTime() { showAlert("عفوا هذا الجيم غير متوفر الان"); }

private:
    SceneObject& alertView_;
    // The countdown runs in this scope under one name, by which it is found and cancelled.
    Scope scope_;
};

}  // namespace qorva::lobby
