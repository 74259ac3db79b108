// A plain row that opens a further screen: a label and an arrow. Stack rows in a ListGroup.
ListButtonSkin {
    iconName: ""
    cornerRadius: 3
}
