import "parts"

// The luckers board in Russian: its players with the luck mark, a row without place
// and invite cards.
TopsLooksSheet {
    tab: 2
}
