import QtQuick
import "parts"

// The offer to become VIP after a match's result.
BannerVIPSheet {}
