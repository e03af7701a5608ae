import "parts"

// The givers board in Russian: its players with the gift mark and invite cards.
TopsLooksSheet {
    tab: 3
}
