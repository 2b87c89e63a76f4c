#pragma once

#include "device/Frame.h"
#include "device/FrameTrace.h"
#include "device/LinkResync.h"
#include "device/Serial.h"
#include "device/USB.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCancelFlag;

// The PC side of the device protocol: one request frame, one reply frame, over the COM port or the USB
// adapter. Every operation returns a result code: 0 success, 1..255 the device's error code, the link codes
// below, or a channel's error passed through. Outputs change only when the result is 0.
class CPalCmd {
public:
    static constexpr int LinkChecksumError = 257;
    static constexpr int LinkTimeout = 258;
    static constexpr int LineBusy = 259;
    static constexpr int TransmitError = 260;
    static constexpr int PortOpenError = 261;
    static constexpr int ReceiveError = 262;
    static constexpr int UserAbort = 263;
    static constexpr int InconsistentReply = 264;
    static constexpr int DeviceNotAligned = 265;

    static constexpr int BufferSize = LargestFrame;
    static constexpr int ProgramBlockSize = 1024;

    explicit CPalCmd(std::unique_ptr<CSerial> serialChannel = CSerial::Create(),
                     std::unique_ptr<CUSB> usbChannel = std::make_unique<CUSB>());
    ~CPalCmd();
    CPalCmd(const CPalCmd&) = delete;
    CPalCmd& operator=(const CPalCmd&) = delete;

    // Port number -> device path of the COM ports.
    void SetPortMap(std::map<int, std::string> portMap);

    // Every port opened and every exchange go to `trace` while it is set (nullptr ends it).
    void SetTrace(CFrameTrace* frameTrace) { trace = frameTrace; }

    // Every wait of the channels watches `flag` (nullptr: none): once it is set, the exchange under way and
    // every later one end with UserAbort until it is reset. A cancelled exchange leaves the link out of
    // step, so the next exchange first brings it back in step.
    void SetCancelFlag(const CCancelFlag* flag);

    int OpenComPort(int port);
    void CloseComPort();
    int OpenUsb();
    void CloseUsb();
    // The steps of a device search (CDeviceSearch, FindDevice), taken while it holds both locks.
    // Closes the COM port and selects no channel; forgets the ports found busy before.
    void Unlink();
    // A COM channel of the link's kind and port map, watching its cancel flag, with no port open.
    std::unique_ptr<CSerial> NewComChannel() const;
    // Opens `channel` on `port` at the device's line settings: its Open result, which a mapped port leaves in
    // the trace; a port held by another program is remembered for GetBusyPorts.
    int OpenProbe(CSerial& channel, int port);
    // Makes `channel`, open on `port`, the link's COM port and selects it.
    void AdoptComPort(int port, std::unique_ptr<CSerial> channel);
    // Opens the USB adapter and selects it: OpenUsb's result; an adapter that fails to open is closed again.
    int SelectUsb();
    CFrameTrace* Trace() const { return trace; }
    // Whether the cancel flag is set.
    bool Cancelled() const;
    // The ports that another program held during the last search, for the message that no device was found.
    const std::vector<int>& GetBusyPorts() const { return busyPorts; }
    std::string GetPortName() const;
    // The COM number of the link, 0 for the USB channel.
    int GetPortNumber() const { return usbSelected ? 0 : portNumber; }
    // Whether the COM port of the link hung up (its device went away); false for the USB channel.
    bool LineLost();
    // The line speed at which both the COM port and the USB adapter are opened.
    int GetBaudRate() const;
    int GetBlockSize() const;
    // The text of the last error reply; empty when the last exchange brought none.
    std::string GetDeviceErrorText() const;
    // Shows the message of a result code (the device's text when it sent one) with the button set
    // `buttons`; returns the button pressed.
    int ShowDeviceError(int code, int buttons);

    int Ping();
    int ReadIdentity(std::string& hardware, std::string& firmware, int& rCode, int& mCode, int& family,
                     std::string& description);
    // What the last ReadIdentity on this link gave, as the device sent it (Latin-1), for the journal.
    struct Identity {
        std::string hardware, firmware, description;
        int family = 0;
    };
    Identity LastIdentity() const;
    // Presence of slots 1..4; descriptions of slots 2..4.
    int ReadSlotStatus(std::array<bool, 4>& present, std::array<std::string, 3>& descriptions);
    int OpenSlotRead(int accessCode, int& imageSize);
    // Reads the block at `offset` into `image`, which holds the whole slot image; `count` is the number of
    // bytes produced, by which the caller advances the offset.
    int ReadBlock(int slot, std::span<std::uint8_t> image, int offset, int& count);
    // `description` is sent as 16 bytes, blank-padded.
    int OpenSlotWrite(int slot, std::string_view description, int accessCode, int& regionLength,
                      int& regionOffset);
    // Sends the block of `region` at `offset`: `count` copies of its first byte, or blockSize bytes.
    int WriteBlock(int slot, std::span<const std::uint8_t> region, bool fill, int count, int offset);
    int CloseSlotWrite(int slot, int checksum);
    int DeleteSlot(int slot);
    void SetLanguageClass(int digit);
    // `names` and `indices` are cleared, then list the entries of the installation's class; `indices`
    // holds the device index of each name, for SetLanguage.
    int ReadLanguages(int& current, std::vector<std::string>& names, std::vector<int>& indices);
    int SetLanguage(int index);
    int BeginProgramming(int accessCode);
    // Sends ProgramBlockSize bytes of `image` from `offset`.
    int SendProgramBlock(std::span<const std::uint8_t> image, int offset);
    int EndProgramming();
    int RequestSeed(std::array<std::uint8_t, 3>& seed);
    static std::array<std::uint8_t, 3> ComputeKey(const std::array<std::uint8_t, 3>& seed, int accessCode);
    int SendKey(const std::array<std::uint8_t, 3>& key);

    // Held by a caller that must run several commands with no other thread's exchange between them; always
    // take RequestLock before ReplyLock.
    std::recursive_mutex& RequestLock() { return requestLock; }
    std::recursive_mutex& ReplyLock() { return replyLock; }

    // The result of a whole reply frame to `request`: LinkChecksumError, the code of an error reply, LineBusy
    // when the request came back, or 0.
    static int FrameResult(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> request);

private:
    // Builds a request under requestLock, exchanges it and, on success, decodes the reply under replyLock.
    template <typename Build, typename Decode> int Exchange(int timeoutSeconds, Build build, Decode decode);
    // Starts a request frame; its parameters are then written from offset 2.
    std::uint8_t* Request(std::uint8_t lengthByte, std::uint8_t command);
    // Appends the checksum behind `parameterCount` parameters; returns the frame length.
    int Seal(int parameterCount);
    // A frame of the command and its few parameters.
    int SimpleRequest(std::uint8_t command, std::initializer_list<std::uint8_t> parameters);

    // Called with requestLock held; returns with replyLock held and requestLock released.
    int Transact(int sendLength, int timeoutSeconds);
    int ReceiveReply(CChannel& channel, std::uint8_t command, int timeoutSeconds, int& received);
    int CheckReply(int received);
    CChannel& SelectedChannel();
    void TracePortOpened(int port, int result);

    // An exchange that brought no valid reply leaves the link out of step (CLinkResync).
    void NoteFailure(int result);
    void ResetLinkState();

    int portNumber = 0;
    int blockSize = -1;
    CLinkResync resync;
    std::uint8_t lastCommand = 0;
    int languageClass = '0';
    Identity identity;
    char deviceErrorText[257] = {};
    std::array<std::uint8_t, BufferSize> requestBuffer{};
    std::array<std::uint8_t, BufferSize> replyBuffer{};
    std::recursive_mutex requestLock;
    std::recursive_mutex replyLock;
    std::unique_ptr<CSerial> serial;
    bool usbSelected = false;
    std::unique_ptr<CUSB> usb;
    std::vector<int> busyPorts;
    CFrameTrace* trace = nullptr;
    const CCancelFlag* cancel = nullptr;
    std::map<int, std::string> portPaths; // for the trace
};
