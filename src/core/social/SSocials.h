#pragma once

class ISoc;

/// Where every social call of the client starts: the connector that the running
/// application names, made on first use. Replacing it there replaces the network.
class SSocials {
public:
    static ISoc& getInstance();
};
