// No button that leaves at one touch lies near the cards: here the way back is in the floating button alone.
HubButtons {
    back.active: false
    floating.x: 54
    floating.y: 176
}
