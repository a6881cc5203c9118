#pragma once

// The indices of a character's sockets in the socketList of its CharacterResource.
struct SocketID {
    static constexpr int RootSocket = 0;
    static constexpr int BosomSocket = 1;
    static constexpr int HeadSocket = 2;
    static constexpr int WeapenSocket = 3;
};
