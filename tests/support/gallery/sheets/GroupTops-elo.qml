import "parts"

// The rating board in Russian: its players' ratings, the own row and invite cards.
TopsLooksSheet {
    tab: 1
}
