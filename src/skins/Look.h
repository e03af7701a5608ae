#pragma once

class QQmlEngine;

/// Puts the client's look into a QML engine: the embedded font faces and the art.
void installLook(QQmlEngine& engine);
