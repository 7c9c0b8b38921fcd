/*
 * Draws the ways into a game with others, in social and private rooms, and the way back into one
 * that was left. A Visitor is a signed-in phone with helpers to tap, draw and restart it, and
 * several visitors share a world so that they can meet in a room. Pictures of passing states
 * depend on a cut or slowed link, which is put right again before the walk goes on.
 */
#include "harness/lobby_steps.h"
#include "harness/room_steps.h"
#include "records/consts.h"
#include "records/exit_counter.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {
namespace {

// A phone on the main view, and a way to draw it once it has come to rest.
class Visitor {
public:
    // The phone is declared before the two references and so is built first. It must use the
    // parameters, since the members are not yet set at that point.
    Visitor(const Gallery& gallery, World& world, const std::string& name)
        : phone(gallery.addPhone(world)), gallery_(gallery), world_(world) {
        signInAsGuest(world, phone, name);
    }

    void tap(const std::string& name) { press(world_, phone, name); }
    void shoot(const std::string& name, double after = 0.6) {
        world_.run(after);
        gallery_.shoot(phone, name);
    }
    void awaitHidden(const std::string& name) {
        Gallery::await(world_, "the end of " + name, [&] { return !phone.shows(name); });
    }
    // Kills the app at the table and opens it again.
    // A game with strangers warns of what leaving costs, once the record is read.
    void comeBackToGame(bool warns = true) {
        // The app is killed only once it is at the table, so that there is a game to offer after
        // the restart.
        Gallery::await(world_, "the table", [&] { return phone.in(scenes::kTable); });
        phone.kill();
        phone.switchOn();
        phone.launch();
        Gallery::await(world_, "the offer", [&] { return phone.shows("continueLastGameView"); });
        // The offer can appear before its warning does. Waiting for both keeps the picture from
        // missing the warning.
        if (warns) Gallery::await(world_, "the leave's warning", [&] { return phone.shows("points"); });
    }

    Phone& phone;

private:
    const Gallery& gallery_;
    World& world_;
};

void drawSocial(const Gallery& gallery) {
    World world;
    Visitor me(gallery, world, "سالم");
    Visitor other(gallery, world, "عبد الرحمن الشمري");
    me.tap("socialButton");
    me.shoot("social");
    me.tap("increasecoins");
    me.tap("increasecoins");
    me.shoot("social-out-of-reach");
    // Takes back the two raises, so that the game below is not asked for with the stake that was
    // out of reach.
    me.tap("decreasecoins");
    me.tap("decreasecoins");

    // With the link cut the request gets no answer. The first picture shows it under way, and the
    // alert follows when it fails.
    me.phone.link().cut();
    me.tap("playSocialBtn");
    me.shoot("social-asking", 1);
    Gallery::await(world, "the alert", [&] { return me.phone.object("alertView").interactable(); });
    me.shoot("social-failed");
    me.phone.link().restore();

    askForSocialGame(world, me.phone);
    askForSocialGame(world, other.phone);
    me.shoot("social-waiting", 4);
    // The button to leave the room goes away once the game is announced, which marks the end of
    // the waiting.
    me.awaitHidden("exitRoomButton");
    me.shoot("social-announced");

    me.comeBackToGame();
    me.shoot("continue");
    // Two exits are recorded directly instead of by leaving two games. The next return then shows
    // the last warning, and leaving for real after it leads to the ban.
    ExitCounter(me.phone.device()).setPlayerExitTimes();
    ExitCounter(me.phone.device()).setPlayerExitTimes();
    continueLastGame(world, me.phone);
    me.comeBackToGame();
    me.shoot("continue-last-warning");
    me.tap("exitLastGameBtn");
    me.tap("socialButton");
    me.tap("playSocialBtn");
    me.shoot("ban");
}

void drawPrivate(const Gallery& gallery) {
    World world;
    Visitor host(gallery, world, "سالم");
    Visitor guest(gallery, world, "ليلى");
    Visitor vip(gallery, world, "Abdulrahman");
    // The record's path needs the account's id, which exists only after the sign-in in the
    // constructor.
    world.server().set("Users/" + vip.phone.device().cloud().auth().currentAccount()->id + "/isVip", true);

    guest.tap("privateButton");
    guest.shoot("private");
    // No room has been created in this world yet, so this code can't match one.
    enterRoomCode(world, guest.phone, "k3x9");
    guest.shoot("private-no-such-room", 1.3);

    const std::string code = createPrivateRoom(world, host.phone);
    host.shoot("private-creator-alone");
    joinPrivateRoom(world, guest.phone, code);
    joinPrivateRoom(world, vip.phone, code);
    guest.shoot("private-joiner");
    host.tap("copyCodeBtn");
    host.shoot("private-creator");

    Input& input = host.phone.device().input();
    SceneObject& avatar = host.phone.object("avatar2_private");
    const Vec2 target = host.phone.object("place3_private").worldPosition();
    input.press(avatar, avatar.worldPosition());
    // The finger stops a little beside the place, so the avatar is seen in mid-drag while it is
    // still held. The release below is on the place itself.
    input.move(target + Vec2{1.4, -0.6});
    host.shoot("private-dragging", 1.5);
    input.release(target);
    world.run(0.5);

    // The slower link holds back the answer: the picture at 0.3 seconds falls within the delay of
    // 0.5.
    host.phone.link().setDelay(0.5);
    host.tap("createGameBtn");
    host.shoot("private-starting", 0.3);
    host.awaitHidden("createGameBtn");
    // Drawn through the gallery without running the world, so the guest is seen at the very moment
    // the host's button has gone.
    gallery.shoot(guest.phone, "private-joiner-announced");
    host.phone.link().setDelay(0);
    host.shoot("private-announced", 1);
    // A private game has no warning about points, and waiting for one would fail.
    host.comeBackToGame(false);
    host.shoot("continue-private");
}

void drawTarneeb(const Gallery& gallery) {
    World world;
    Visitor me(gallery, world, "سالم");
    me.phone.preferences().setString("GameName", "tarneeb");
    // The visitor is already signed in when the game is changed, so the lobby is opened again to
    // take it up.
    me.phone.open(scenes::kLobby);
    world.run(0.5);
    me.tap("socialButton");
    me.shoot("social-tarneeb");
    me.tap("closeSocialDialogue");
    me.tap("privateButton");
    me.shoot("private-tarneeb");
}

}  // namespace

void drawRooms(const Gallery& gallery) {
    drawTarneeb(gallery);
    drawPrivate(gallery);
    drawSocial(gallery);
}

}  // namespace qorva::sim
