/*
 * Pipes samples, text and pictures into command line programs that write the finished files. Each
 * save function builds a shell line, starts it as a Command, feeds it and then calls finish, which
 * waits for the program and checks its exit status. A film's frames occupy standard input, so its
 * sound travels through a temporary file instead.
 */
#include "recipe/Encoding.h"

#include "recipe/Sound.h"

#include <fcntl.h>
#include <fstream>

namespace Kesto::Sample {

namespace fs = std::filesystem;

namespace {

const std::string ffmpeg = "ffmpeg -v error -y ";
// Ends in -i, so the source has to follow: a dash for standard input, or a quoted file.
const std::string rawSound = "-f f32le -ac 1 -ar " + std::to_string(sampleRate) + " -i ";

/// A shell command, fed through its standard input.
class Command {
public:
    // The member text is declared before input, so it is filled by the time popen reads it. The
    // "e" keeps other child processes from inheriting the pipe and holding it open after finish.
    explicit Command(std::string text)
        : text(std::move(text))
        , input(popen(this->text.c_str(), "we"), pclose)
    {
        check(input != nullptr);
        // A frame is megabytes; through the usual small pipe it would take hundreds of turns.
        fcntl(fileno(input.get()), F_SETPIPE_SZ, 1 << 20);
    }

    void feed(const auto& values)
    {
        check(fwrite(values.data(), sizeof values[0], values.size(), input.get()) == values.size());
    }
    // Releasing first keeps the destructor from closing the same pipe twice. The destructor closes
    // it only when an exception prevents this call.
    void finish() { check(pclose(input.release()) == 0); }

private:
    void check(bool succeeded) const
    {
        if (!succeeded)
            throw std::runtime_error("Failed: " + text);
    }

    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> input;
};

/// The path as one word for the shell. Its folder is made.
std::string fileArgument(const fs::path& path)
{
    create_directories(path.parent_path());
    std::string word = "'";
    // Within single quotes only the quote itself is special: it's becomes 'it'\''s'.
    for (const char letter : absolute(path).string())
        word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return word + "' ";
}

std::string withoutTags(std::string_view html)
{
    std::string text;
    bool inTag = false;
    for (const char letter : html) {
        if (letter == '<' || letter == '>')
            inTag = letter == '<';
        else if (!inTag)
            text += letter;
    }
    return text;
}

std::string filmOutput(int width, const fs::path& path)
{
    // A height of -2 follows the aspect ratio and stays even, as yuv420p needs.
    return "-vf scale=" + std::to_string(width)
        + ":-2:out_color_matrix=bt709:flags=bilinear,format=yuv420p -colorspace bt709 -color_primaries bt709 "
          "-color_trc bt709 -c:v libx264 -preset veryfast -crf 21 -g 60 -c:a aac -ac 2 -movflags +faststart "
        + fileArgument(path);
}

} // namespace

void saveSound(const std::vector<float>& samples, const fs::path& path)
{
    Command encoder(ffmpeg + rawSound + "- " + fileArgument(path));
    encoder.feed(samples);
    encoder.finish();
}

void saveSpeech(std::string_view html, std::string_view voice, const fs::path& path)
{
    Command speaker("espeak-ng --stdin --stdout -s 150 -a 80 -v " + std::string(voice) + " | " + ffmpeg
        + "-f wav -i - -b:a 48k " + fileArgument(path));
    speaker.feed(withoutTags(html));
    speaker.finish();
}

void saveFilm(const Film& film, const Camera& camera, FilmFormat format, const fs::path& folder)
{
    const auto [seconds, framesPerSecond, smallWidth] = format;
    const Shot& shot = camera.shot;
    const fs::path soundFile = folder / (std::string(shot.name) + ".raw");
    const std::vector<float> sound = soundOf(shot.action, seconds);
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // ffmpeg opens it.
    std::ofstream(soundFile).write(
        reinterpret_cast<const char*>(sound.data()), std::streamsize(std::span(sound).size_bytes()));

    Command encoder(ffmpeg + "-f rawvideo -pix_fmt rgb24 -r " + std::to_string(framesPerSecond) + " -s "
        + std::to_string(camera.width) + "x" + std::to_string(camera.height) + " -i - " + rawSound
        + fileArgument(soundFile) + filmOutput(camera.width, folder / shot.film())
        + (shot.isSphere() ? filmOutput(smallWidth, folder / shot.smallFilm()) : ""));
    std::vector<Picture> batch(10);
    const int batchSize = int(batch.size());
    // Frames are drawn side by side but fed in order. Whole batches are sent, so 2.5 seconds at 10
    // frames per second come to 30 frames.
    for (int first = 0; float(first) < seconds * framesPerSecond; first += batchSize) {
        inParallel(batchSize,
            [&](int index) { film.draw(float(first + index) / float(format.framesPerSecond), batch[size_t(index)]); });
        for (const Picture& frame : batch)
            encoder.feed(frame.pixels);
    }
    encoder.finish();
    remove(soundFile);
}

} // namespace Kesto::Sample
