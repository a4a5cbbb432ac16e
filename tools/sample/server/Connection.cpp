/*
 * Serves HTTPS on one accepted socket and acts out network faults. serveConnection() makes a
 * Connection, which lets httplib parse requests from a TlsStream; the handler turns each into a
 * Request, asks `answer` for a Delivery, and deliver() chooses how the Body is sent. The body goes
 * out through callbacks that httplib runs after deliver() has returned. The stream's `open` flag
 * ties it together: once it is false, reads and writes fail and serve() stops.
 */
#include "server/Connection.h"

#include "server/Certificate.h"
#include "server/Listener.h"

#include <httplib.h>
#include <utility>

namespace Kesto::Sample {

namespace {

class TlsStream final : public httplib::Stream {
public:
    TlsStream(const Socket& socket, const Certificate& certificate)
        : session(SSL_new(&certificate.serverContext()), SSL_free)
    {
        SSL_set_fd(session.get(), socket.descriptor);
        // The handshake runs in the constructor. If it fails, the stream stays closed and serve()
        // handles no request.
        open = SSL_accept(session.get()) == 1;
    }

    // Sends nothing to the client; it just makes later reads and writes fail.
    void end() { open = false; }

    bool is_readable() const override { return open; }
    bool is_writable() const override { return open; }
    ssize_t read(char* data, size_t size) override
    {
        return open ? checked(SSL_read(session.get(), data, int(size))) : -1;
    }
    ssize_t write(const char* data, size_t size) override
    {
        return open ? checked(SSL_write(session.get(), data, int(size))) : -1;
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return SSL_get_fd(session.get()); }

private:
    ssize_t checked(int count)
    {
        // A count of zero or less closes the stream for good, and httplib sees -1 in both cases.
        open = count > 0;
        return open ? count : -1;
    }

    std::unique_ptr<SSL, void (*)(SSL*)> session;
    bool open = false;
};

/// The bytes of a reply, or the range of them that was asked for.
class Body {
public:
    // Text is copied into the stream, so the body does not depend on the Reply afterwards. A
    // missing file makes file_size() throw.
    explicit Body(const Reply& reply)
    {
        if (reply.file.empty())
            source = std::make_unique<std::istringstream>(reply.body);
        else
            source = std::make_unique<std::ifstream>(reply.file, std::ios::binary);
        size = reply.file.empty() ? reply.body.size() : std::filesystem::file_size(reply.file);
    }

    void narrowTo(httplib::Range range, httplib::Response& response)
    {
        // Signed, so that an empty body gives last = -1 and counts as unsatisfiable rather than
        // wrapping round.
        const auto whole = ssize_t(size);
        const bool isSuffix = range.first < 0;
        const ssize_t first = isSuffix ? std::max<ssize_t>(0, whole - range.second) : range.first;
        const ssize_t last = isSuffix || range.second < 0 ? whole - 1 : std::min(range.second, whole - 1);
        const bool satisfiable = first <= last;
        const std::string span = satisfiable ? std::to_string(first) + "-" + std::to_string(last) : "*";
        response.status = satisfiable ? 206 : 416;
        response.set_header("Content-Range", "bytes " + span + "/" + std::to_string(whole));
        size = satisfiable ? size_t(last - first + 1) : 0;
        source->seekg(first);
    }

    // Sends the next `count` bytes from where the last call stopped, in blocks of up to 256 KiB;
    // 600 KiB goes as 256, 256 and 88. Asking for more than is left fails the read and returns
    // false.
    bool send(size_t count, httplib::DataSink& sink)
    {
        std::vector<char> block(std::min<size_t>(count, 256 * 1024));
        while (count > 0) {
            const size_t length = std::min(count, block.size());
            if (!source->read(block.data(), std::streamsize(length)) || !sink.write(block.data(), length))
                return false;
            count -= length;
        }
        return true;
    }

    // What remains to be sent in total; narrowTo() reduces it to the length of the range.
    size_t size = 0;

private:
    std::unique_ptr<std::istream> source;
};

Request toRequest(const httplib::Request& received)
{
    Request request{received.method, received.path, received.target, {received.params.begin(), received.params.end()},
        {}, received.body};
    // Lower-case names make Request::header() independent of how the client spelled them. When a
    // header is repeated, the last one visited wins.
    for (const auto& [name, value] : received.headers) {
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[lowerCase] = value;
    }
    return request;
}

/// Until the fault is healed; then the connection ends, as a broken one does.
bool sendZeros(const std::function<bool(std::chrono::milliseconds)>& holds, httplib::DataSink& sink)
{
    const std::string zeros(256 * 1024, '\0');
    // A wait of zero just asks whether the fault still holds, so the zeros flow without pause.
    while (holds(std::chrono::milliseconds(0))) {
        if (!sink.write(zeros.data(), zeros.size()))
            return false;
    }
    return false;
}

/// httplib reads the requests and writes the replies, but over our own stream: its own sockets can neither be cut at
/// will nor closed without waiting out their keep-alive time.
class Connection final : private httplib::Server {
public:
    Connection(
        const Socket& socket, const Certificate& certificate, const std::function<Delivery(const Request&)>& answer)
        : stream(socket, certificate)
    {
        svr_sock_ = socket.descriptor; // Without one, httplib takes itself to be shutting down.
        // Holds `answer` by reference, so the function must outlive the Connection.
        const auto handler = [this, &answer](const httplib::Request& request, httplib::Response& response) {
            deliver(answer(toRequest(request)), request.method == "HEAD", response);
        };
        // httplib sends HEAD through the GET handlers too, which is why the handler checks the
        // method.
        Get(".*", handler);
        Post(".*", handler);
    }

    void serve()
    {
        // Takes the ranges out of the request before it is handled; otherwise httplib would apply
        // them again to a body that narrowTo() has already cut. The exchange also replaces what
        // the previous request left.
        const auto takeRanges = [this](httplib::Request& request) { ranges = std::exchange(request.ranges, {}); };
        bool closed = false;
        while (stream.is_readable() && !closed && process_request(stream, false, closed, takeRanges)) {}
    }

private:
    void deliver(const Delivery& delivery, bool headOnly, httplib::Response& response)
    {
        const Reply& reply = delivery.reply;
        const auto failure = delivery.failure;
        // Shared with the callbacks below, which run when `delivery` may be gone. For the same
        // reason they copy holdsAfter and stall instead of referring to them.
        const auto body = std::make_shared<Body>(reply);
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        // A request for several ranges gets the whole body with status 200.
        if (reply.status == 200 && ranges.size() == 1)
            body->narrowTo(ranges.front(), response);

        // Without a middle, as with HEAD or an empty body, there is nowhere to break off. cutShort
        // then becomes a refusal and stallMidway a stall before the headers.
        const bool hasMiddle = !headOnly && body->size > 0;
        if (failure == Failure::refused || (failure == Failure::cutShort && !hasMiddle))
            return refuse();
        // stall() blocks here, before httplib has written a byte of the reply.
        if ((failure == Failure::stall || (failure == Failure::stallMidway && !hasMiddle)) && !delivery.stall())
            return refuse();
        if (body->size == 0)
            return;

        // HEAD skips this case and reaches the last provider, which announces the usual length.
        if (failure == Failure::endless && !headOnly) {
            response.set_chunked_content_provider(
                reply.contentType, [body, holds = delivery.holdsAfter](size_t, httplib::DataSink& sink) {
                    return body->send(body->size, sink) && sendZeros(holds, sink);
                });
            return;
        }
        // HEAD is not excepted, as the false length of 4294967296 bytes belongs in its headers
        // too. The reply's own body is not used.
        if (failure == Failure::oversized) {
            constexpr std::size_t announced = std::size_t{4} << 30;
            response.set_content_provider(
                announced, reply.contentType, [holds = delivery.holdsAfter](size_t, size_t, httplib::DataSink& sink) {
                    return sendZeros(holds, sink);
                });
            return;
        }
        if (failure == Failure::trickle && !headOnly) {
            response.set_content_provider(body->size, reply.contentType,
                [body, holds = delivery.holdsAfter](size_t, size_t size, httplib::DataSink& sink) {
                    // Sends single bytes while the fault holds, then the rest at full speed. If
                    // 1000 bytes are healed after 3 seconds, about 30 have trickled and the other
                    // 970 follow at once.
                    for (; size > 0 && holds(std::chrono::milliseconds(100)); --size) {
                        if (!body->send(1, sink))
                            return false;
                    }
                    return body->send(size, sink);
                });
            return;
        }
        if (failure == Failure::noContentLength) {
            response.set_chunked_content_provider(reply.contentType, [body](size_t, httplib::DataSink& sink) {
                const bool sent = body->send(body->size, sink);
                // Writes the end of the chunked body, which tells the client it is complete when
                // no length was given.
                sink.done();
                return sent;
            });
            return;
        }
        // Also the way for replies without a fault. The body goes in two parts, 5 bytes as 2 and
        // 3, so that cutShort can stop and stallMidway can wait between them. Failure::status and
        // Failure::captivePortal have no case of their own here: the Reply goes out as it is.
        response.set_content_provider(body->size, reply.contentType,
            [body, failure, stall = delivery.stall](size_t, size_t size, httplib::DataSink& sink) {
                if (!body->send(size / 2, sink) || failure == Failure::cutShort)
                    return false;
                return (failure != Failure::stallMidway || stall()) && body->send(size - size / 2, sink);
            });
    }

    /// Met with silence on a connection it has used before, a client would quietly ask again.
    void refuse()
    {
        constexpr std::string_view noHttp = "refused\r\n";
        stream.write(noHttp.data(), noHttp.size());
        // Must follow the write, which needs an open stream. It also keeps httplib's own reply to
        // this request off the wire.
        stream.end();
    }

    TlsStream stream;
    httplib::Ranges ranges;
};

} // namespace

void serveConnection(
    const Socket& socket, const Certificate& certificate, const std::function<Delivery(const Request&)>& answer)
{
    Connection(socket, certificate, answer).serve();
}

} // namespace Kesto::Sample
