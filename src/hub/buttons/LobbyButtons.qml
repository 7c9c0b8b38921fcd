HubButtons {
    back.x: 52
    back.y: height - 134
    floating.x: width - 156
    floating.y: height - 138
}
