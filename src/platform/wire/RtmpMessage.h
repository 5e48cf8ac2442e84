#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace platform {

// Numbers of the media-server protocol that both ends and every layer use.
namespace rtmp {

enum MessageType : quint8 {
    SetChunkSize = 1,
    AbortMessage = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowAckSize = 5,
    SetPeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    Amf3Data = 15,
    Amf3SharedObject = 16,
    Amf3Command = 17,
    Amf0Data = 18,
    Amf0SharedObject = 19,
    Amf0Command = 20,
    Aggregate = 22,
};

enum UserControlEvent : quint16 {
    StreamBegin = 0,
    StreamEof = 1,
    StreamDry = 2,
    SetBufferLength = 3,
    StreamIsRecorded = 4,
    PingRequest = 6,
    PingResponse = 7,
};

enum PeerBandwidthLimit : quint8 { LimitHard = 0, LimitSoft = 1, LimitDynamic = 2 };

constexpr quint32 DefaultChunkSize = 128;
// A chunk size travels in 31 bits; 0 is meaningless.
constexpr quint32 MaxChunkSize = 0x7FFFFFFF;
// A message length travels in 24 bits.
constexpr quint32 MaxMessageLength = 0xFFFFFF;
// Chunk stream 2 carries the protocol's control messages; 3 is where commands go by custom.
constexpr quint32 ControlChunkStream = 2;
constexpr quint32 CommandChunkStream = 3;
constexpr quint32 MinChunkStreamId = 2;
constexpr quint32 MaxChunkStreamId = 65599;
// A timestamp field of all ones says that a 32-bit extended timestamp follows the header.
constexpr quint32 ExtendedTimestampMark = 0xFFFFFF;

// Whether a message type is one that the protocol defines (whether or not this side acts on it).
constexpr bool isKnownType(quint8 type)
{
    return (type >= SetChunkSize && type <= SetPeerBandwidth) || type == Audio || type == Video
        || (type >= Amf3Data && type <= Amf0Command) || type == Aggregate;
}

} // namespace rtmp

// One whole message of the chunk stream.
struct RtmpMessage
{
    quint32 chunkStreamId = rtmp::CommandChunkStream;
    quint8 type = 0;
    quint32 streamId = 0; // the message stream: 0 for the connection itself
    quint32 timestamp = 0;
    QByteArray payload;
};

} // namespace platform
