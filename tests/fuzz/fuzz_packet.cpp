// Reads arbitrary bytes as a remoting packet; a packet that reads is written back as replies and must read again.
#include "platform/wire/RemotingPacket.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto packet = platform::RemotingPacket::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!packet.ok())
        return 0;
    for (const platform::RemotingMessage &m : packet.value().messages)
        (void)platform::RemotingPacket::replyKind(m);
    auto bytes = platform::RemotingPacket::writeReplies(packet.value().messages);
    if (!bytes.ok())
        return 0;
    auto again = platform::RemotingPacket::read(bytes.value());
    if (!again.ok() || again.value().messages.size() != packet.value().messages.size())
        abort();
    return 0;
}
