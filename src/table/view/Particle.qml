import Qorva

Sprite {
    width: 72
    height: 72
}
