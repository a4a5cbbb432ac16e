/*
 * Renders the sample tour's media from the command line. main picks a Quality by name and hands it
 * to a Recipe, whose make() builds the scene while the sounds are made, then traces films on one
 * thread and still pictures on another against the same constant World. Every shot takes the same
 * path through shoot(): a camera, a film, a picture of time 0 and, for films, the moving version
 * too.
 */
#include "recipe/Encoding.h"
#include "recipe/Models.h"
#include "recipe/Sound.h"
#include "tour/Tour.h"

#include <future>
#include <iostream>
#include <set>

using namespace Kesto::Sample;
namespace fs = std::filesystem;

namespace {

constexpr const char* usage = R"(Usage: kesto-sample-recipe FOLDER full|draft|tiny [SHOT]...
Renders the sample tour's pictures, films and sounds into FOLDER; with SHOTs, only those.
)";

struct Quality {
    std::string_view name;
    int shrink; ///< Divides every width.
    float leafiness;
    float effort;
    bool isBrief; ///< Films and sounds last two seconds, films are jerky, and only titles are spoken.
};

constexpr std::array<Quality, 3> qualities{
    {{"full", 1, 1, 1, false}, {"draft", 2, 1, 0.5f, true}, {"tiny", 16, 0.02f, 0.3f, true}}};

class Recipe {
public:
    Recipe(fs::path folder, const Quality& quality, std::set<std::string_view> chosen)
        : folder(std::move(folder))
        , quality(quality)
        , chosen(std::move(chosen))
    {
    }

    void make() const
    {
        // An existing folder is fine; missing parents are made as well.
        create_directories(folder);
        auto scene = std::async(std::launch::async, [this] { return campus(); });
        // Naming shots on the command line leaves the sounds out.
        if (chosen.empty())
            makeSounds();
        Sky sky(2048 / quality.shrink);
        // get() waits for the scene and rethrows what went wrong in building it. The world must be
        // declared before the films' future: if a shoot() below throws, that future's destructor
        // waits for its thread while the world still exists.
        const World world{scene.get(), std::move(sky)};

        // Encoding leaves cores idle, so the pictures are traced meanwhile.
        auto films = std::async(std::launch::async, [&] { shoot(world, Shots::films); });
        shoot(world, Shots::panoramas);
        shoot(world, Shots::photos);
        // Rethrows an exception from the film thread, which would otherwise be lost.
        films.get();
    }

private:
    Scene campus() const
    {
        std::vector<Face> faces;
        const Builder ground(faces);
        buildGrounds(ground);
        buildBuildings(ground);
        buildReadingRoom(ground);
        buildPlants(ground, quality.leafiness);
        return Scene(std::move(faces));
    }

    // Brief qualities replace the length rather than cap it: 7 seconds of bells become 2, and 1
    // second would become 2 as well.
    float cut(float seconds) const { return quality.isBrief ? 2 : seconds; }

    void makeSounds() const
    {
        saveSound(soundOfBells(cut(7)), folder / Shots::bells);
        std::vector<const Stop*> stops;
        for (const Location& location : locations()) {
            for (const Stop& stop : location.stops)
                stops.push_back(&stop);
        }
        // One index covers each pair of stop and language. With three languages, index 7 would
        // mean stop 2 and language 1. A stop's words must therefore be in the same order as
        // `languages`.
        inParallel(int(stops.size() * languages.size()), [&](size_t index) {
            const Stop& stop = *stops[index / languages.size()];
            const Language& language = languages[index % languages.size()];
            const Words& words = stop.words[index % languages.size()];
            saveSpeech(
                quality.isBrief ? words.title : words.description, language.code, folder / stop.narration(language));
        });
    }

    // The width before the quality shrinks it. A flat film of aspect 1.5 is 1080 wide, and 67 once
    // divided by 16 for tiny.
    static int fullWidth(const Shot& shot)
    {
        if (shot.isSphere())
            return shot.isFilm() ? 2880 : pictureWidths.front();
        return shot.isFilm() ? int(720 * shot.aspect) : 1600;
    }

    void shoot(const World& world, std::span<const Shot* const> shots) const
    {
        for (const Shot* shot : shots) {
            if (!chosen.empty() && !chosen.contains(shot->name))
                continue;
            // Joined into one string first, because two threads print here and separate insertions
            // could interleave.
            if (!quality.isBrief)
                std::cout << "Rendering " + std::string(shot->name) + "\n" << std::flush;
            const Camera camera(*shot, fullWidth(*shot) / quality.shrink);
            const Film film(world, camera, quality.effort);
            Picture picture;
            film.draw(0, picture);
            savePictures(*shot, std::move(picture));
            if (shot->isFilm())
                saveFilm(film, camera, {cut(shot->seconds), quality.isBrief ? 10 : 30, 1024 / quality.shrink}, folder);
        }
    }

    // Saves the picture, halves it and goes on to the next file name. Widths that give the same
    // name as the one before are skipped without halving, so the picture shrinks once per file
    // written.
    void savePictures(const Shot& shot, Picture picture) const
    {
        std::string saved;
        for (const int width : pictureWidths) {
            if (shot.picture(width) == saved)
                continue;
            saved = shot.picture(width);
            picture.saveAsJpeg(folder / saved);
            picture = picture.halved();
        }
    }

    fs::path folder;
    const Quality& quality;
    std::set<std::string_view> chosen;
};

} // namespace

int main(int count, char** words)
{
    try {
        for (const Quality& quality : qualities) {
            // The count is tested first, since words[2] may not exist. The set of shots holds
            // views into the arguments, which outlive the Recipe.
            if (count > 2 && quality.name == words[2]) {
                Recipe(words[1], quality, {words + 3, words + count}).make();
                return 0;
            }
        }
        std::cerr << usage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
