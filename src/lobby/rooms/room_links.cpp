/*
 * Wires the private dialog's share, copy and paste buttons to the link service, the share sheet
 * and the device clipboard. The room's code is read from its label at the moment of the tap, so
 * what goes out is what the screen shows. Sharing is asynchronous: the code is wrapped into link
 * parts, the link service shortens them, and its callback hands the result to the share sheet. The
 * callbacks are bound to scope_.
 */
#include "lobby/rooms/room_links.h"

#include "platform/cloud/cloud.h"
#include "platform/engine/log.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.rooms");

constexpr std::string_view kInvalidDomainUriPrefix = "THIS_IS_AN_INVALID_DOMAIN";
constexpr std::string_view kDomainUriPrefixInvalidError = "Links cannot be shortened until their prefix is set";

}  // namespace

// Joins the scheme, the web domain and the given text with no escaping, so the text must already
// be fit for a URL path, as a code of digits and lower-case letters is.
cloud::LinkParts CreateDynamicLinkComponents(const cloud::Links& links, const std::string& privateRoomLink) {
    return {.deepLink = "https://" + links.webDomain() + "/" + privateRoomLink, .domainPrefix = links.domainPrefix()};
}

RoomLinks::RoomLinks(Shell& shell, PrivateDialogue& dialogue)
    : shell_(shell),
      privateRoomIdLbl_(dialogue.view().child("privateRoomIdLbl")),
      copied_(dialogue.view().child("codeCopied")),
      enterCodelbl_(dialogue.codeField()),
      share_(shell.device),
      scope_(shell.device.clock()) {
    dialogue.view().child("shareCodeBtn").onTap(scope_, [this] { shareCodeBtnClicked(); });
    dialogue.view().child("copyCodeBtn").onTap(scope_, [this] { copyToClipbaord(); });
    dialogue.view().child("pasteCodeBtn").onTap(scope_, [this] { pasteFromClipbaord(); });
    enterCodelbl_.edited.connect(scope_, [](const std::string& text) { kLog.info("dATA ", text); });
    enterCodelbl_.focusChanged.connect(scope_, [](bool editing) {
        if (editing) return;
        kLog.info("save or send multiText");
        kLog.info("closekeyboardEnterCode");
    });
}

void RoomLinks::shareCodeBtnClicked() {
    kLog.info("share code Btn Clicked");
    shell_.playClicksound();
    CreateAndDisplayShortLinkAsync();
}

void RoomLinks::CreateAndDisplayShortLinkAsync() {
    cloud::Links& links = shell_.device.cloud().links();
    // While the prefix is still the placeholder, no request is made and the tap ends in a log
    // line.
    if (links.domainPrefix() == kInvalidDomainUriPrefix) return kLog.info(kDomainUriPrefixInvalidError);
    kLog.info("appIdentifier: ", shell_.device.settings().text("store_id"));
    links.shorten(scope_, CreateDynamicLinkComponents(links, privateRoomIdLbl_.text()), [this](const auto& link) {
        // A request that never reached the server was called off, as it were; any other failure is the server's.
        if (link.failedWith(cloud::ErrorCode::Disconnected)) return kLog.info("Short link creation canceled");
        if (!link) return kLog.info("Short link creation failed ", link.error().message);
        kLog.info("Generated short link ", *link);
        share_.shareRoomLink(*link);
    });
}

void RoomLinks::copyToClipbaord() {
    shell_.playClicksound();
    shell_.device.host().setClipboardText(privateRoomIdLbl_.text());
    copied_.setActive(true);
    // A second tap restarts the countdown: with copies at 0 and 1.0 seconds, the notice hides at
    // 2.5 seconds, not at 1.5.
    scope_.cancelInvoke("copied");
    scope_.invoke("copied", 1.5, [this] { copied_.setActive(false); });
}

void RoomLinks::pasteFromClipbaord() {
    shell_.playClicksound();
    enterCodelbl_.enter(QString::fromStdString(shell_.device.host().clipboardText()));
}

}  // namespace qorva::lobby
