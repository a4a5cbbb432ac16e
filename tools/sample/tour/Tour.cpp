/*
 * Builds the tour as plain data: one function per stop, gathered into two locations by the first
 * call of locations(). The functions keep no state between calls. Text and shots are referred to
 * rather than copied: the views point at string literals and the pointers at constants in Shots,
 * which last as long as the program. Locations, stops, hotspots, photos and exhibits have separate
 * id ranges, and the numbering carries on from one function to the next.
 */
#include "tour/Tour.h"

namespace Kesto::Sample {

using Campus::Point;

namespace {

// The six hotspots cover the kinds that Hotspot distinguishes: 2002 has no shot and is a text,
// 2001 and 2006 are photos, 2004 is a flat film, 2003 a panorama and 2005 a 360 moment. Exchanging
// the shot pointer is enough to change the kind.
Stop greatCourt()
{
    // The three entries of words stand in the order of `languages`: English, Spanish, Arabic. One
    // left out would still compile, leaving empty views at the end. Hotspots and photos carry a
    // single Words, in English here.
    return {
        .id = 1001,
        .shot = &Shots::court,
        .words = {{
            {"The Great Court",
                "<p>Welcome to Larkmere. Every path in the college leads back to this lawn, and so, sooner or later, "
                "does every student. Founders' Hall is ahead of you, the library to your right and the lake behind. "
                "Look around, then <a href=\"{origin}/visit\">come and see it for yourself</a>.</p>"},
            {"El Gran Patio",
                "<p>Te damos la bienvenida a Larkmere. Todos los caminos del campus vuelven a este césped y, tarde o "
                "temprano, también sus estudiantes. Tienes delante la Casa de los Fundadores, a la derecha la "
                "biblioteca y detrás el lago. Mira a tu alrededor y <a href=\"{origin}/visit\">ven a "
                "conocernos</a>.</p>"},
            {"الساحة الكبرى",
                "<p>مرحبًا بك في لاركمير. كل طريق في الكلية يعود إلى هذه الساحة، وكذلك يفعل كل طالب. أمامك قاعة "
                "المؤسسين، وعن يمينك المكتبة، وخلفك البحيرة. انظر حولك، ثم <a href=\"{origin}/visit\">تعال "
                "لزيارتنا</a>.</p>"},
        }},
        .hotspots =
            {
                {2001, Campus::clock,
                    {"The College Clock",
                        "Wound by hand every Monday since 1874. It runs two minutes slow, and lectures start by it."},
                    &Shots::clockPhoto, Shots::bells},
                {2002, {Campus::weaversRow.east, 6, 12},
                    {"Weavers' Row",
                        "Once the cottages of the Larkmere mill, now home to every first-year student. "
                        "<a href=\"{origin}/apply\">Apply</a> by March and a room here is yours."}},
                {2003, {0, 9.5f, Campus::tower.south},
                    {"From the Tower", "One hundred and twelve steps up, the whole college lies at your feet."},
                    &Shots::towerTop},
                {2004, {0, 2, Campus::jetty.south},
                    {"Sailing on the Mere", "The club lends a boat, and a patient teacher, to anyone who can swim."},
                    &Shots::sailing},
                {2005, {19, 14, Campus::foundersHall.south},
                    {"Among the Doves", "Fly with the belfry's oldest residents as the hour strikes."}, &Shots::doves},
                {2006, {Campus::library.west, 7, 6},
                    {"The Ashgrove Library",
                        "Four hundred thousand books behind six columns, and open all night in May."},
                    &Shots::libraryPhoto},
            },
        .photos =
            {
                {3001, {"Founders' Hall", "Built of bricks fired from the clay that was dug out of the lake."},
                    &Shots::hallPhoto},
                {3002,
                    {"The college from the air", "Three ranges round a lawn, and the fourth side left to the water."},
                    &Shots::campusPhoto},
            },
    };
}

Stop fountain()
{
    // The film and the panorama around it share fountainEye, so corners one metre ahead of that
    // eye outline the part of the sphere that the film shows. At 66 degrees across, half the width
    // is tan 33°, about 0.65, and with an aspect of 1 the patch is a square about 1.3 metres wide.
    // Moving the eye of one shot alone would break the match.
    const auto frame = Shots::fountainPlaying.frame();
    // The iterator pair copies the four corners into the exhibit's vector, so nothing refers to
    // the local array after the return.
    return {
        .id = 1002,
        .shot = &Shots::fountain,
        .words = {{
            {"The Fountain",
                "<p>The spring that fills the lake rises here. The class of 1902 gave the fountain, and every class "
                "since has ended up in it on the last day of examinations.</p>"},
            {"La fuente",
                "<p>Aquí nace el manantial que llena el lago. La promoción de 1902 regaló la fuente, y desde entonces "
                "todas han acabado dentro el último día de exámenes.</p>"},
            {"النافورة",
                "<p>هنا يتدفق النبع الذي يملأ البحيرة. أهدت دفعة عام 1902 هذه النافورة، ومنذ ذلك الحين تحتفل فيها كل "
                "دفعة في آخر أيام الامتحانات.</p>"},
        }},
        .exhibits = {{4001, {frame.begin(), frame.end()}, {"The fountain at play", "Fed by the spring alone."},
            &Shots::fountainPlaying, true}},
    };
}

// Shows both forms of exhibit: 4002 hangs between four corners, 4003 at one point. That point
// takes its z from the eye and its x from the east wall, 49 - 1 = 48, which puts it six metres due
// east of the eye, at the right hand of a visitor facing the board.
Stop readingRoom()
{
    // Half the board's width and height. The board faces south, so its viewer looks north and has
    // east on the right. From the centre (42, 2.6, 7) the top left is (40.72, 3.32, 7) and the
    // bottom right (43.28, 1.88, 7). The corners are listed clockwise from the top left, as
    // Shot::frame() does. The board is 16:9 like the ascent film; changing one ratio alone would
    // make them disagree.
    const Point across(Campus::boardWidth / 2, 0, 0);
    const Point up(0, Campus::boardHeight / 2, 0);
    const Point board = Campus::board;
    return {
        .id = 1003,
        .shot = &Shots::readingRoom,
        .words = {{
            {"The Reading Room",
                "<p>The quietest room in Larkmere, and the hardest in which to find a seat. In the afternoon the sun "
                "crosses the floor from table to table; regulars tell the time by it.</p>"},
            {"La sala de lectura",
                "<p>Es la sala más silenciosa de Larkmere, y donde más cuesta encontrar sitio. Por la tarde el sol "
                "avanza de mesa en mesa, y los habituales saben la hora con solo mirarlo.</p>"},
            {"قاعة المطالعة",
                "<p>أهدأ قاعة في لاركمير، وأصعب مكان تجد فيه مقعدًا. بعد الظهر تنتقل الشمس من طاولة إلى أخرى، ويعرف "
                "روّاد القاعة الوقت من موضعها.</p>"},
        }},
        .hotspots = {{2007, Campus::globe,
            {"The Surveyor's Globe", "Painted in 1791 by a man who never left the county. None of it is accurate."}}},
        .exhibits =
            {
                {4002, {board - across + up, board + across + up, board + across - up, board - across - up},
                    {"Balloon morning", "From the college's film archive."}, &Shots::ascent},
                {4003, {{Campus::library.east - 1, 3.3f, Shots::readingRoomEye.z}},
                    {"Across the mere", "This year's winner of the students' photography prize."}, &Shots::lakePhoto},
            },
        .photos = {{3003, {"The long shelves", "Arranged by a system that only the librarian claims to understand."},
            &Shots::shelvesPhoto}},
    };
}

// A photo has no place in the scene, unlike a hotspot or an exhibit. The lists not named here stay
// empty through their default initialisers.
Stop cherryWalk()
{
    return {
        .id = 1004,
        .shot = &Shots::cherryWalk,
        .words = {{
            {"Cherry Walk",
                "<p>For two weeks each spring this is the slowest way to the observatory, because nobody hurries. A "
                "tree is planted for every retiring gardener.</p>"},
            {"El paseo de los cerezos",
                "<p>Durante dos semanas de primavera este es el camino más lento al observatorio, porque nadie tiene "
                "prisa. Se planta un cerezo por cada jardinero que se jubila.</p>"},
            {"ممشى الكرز",
                "<p>لأسبوعين من كل ربيع يصبح هذا أبطأ طريق إلى المرصد، فلا أحد يستعجل هنا. تُغرس شجرة جديدة تكريمًا "
                "لكل بستاني يتقاعد.</p>"},
        }},
        .photos = {{3004, {"In blossom", "The last week of April, most years."}, &Shots::blossomPhoto}},
    };
}

// The stop's own shot is a spherical film, ten seconds long, so isSphere() and isFilm() both hold
// for it, whereas a stop such as greatCourt() stands in a still panorama.
Stop balloonDay()
{
    return {
        .id = 1005,
        .shot = &Shots::balloons,
        .words = {{
            {"Balloon Day",
                "<p>On the first still day of summer, the graduates leave the way no one arrives: straight up.</p>"},
            {"El día de los globos",
                "<p>El primer día sin viento del verano, los graduados se marchan como nadie llega: volando.</p>"},
            {"يوم المناطيد", "<p>في أول يوم هادئ من الصيف، يغادر الخريجون الكلية صعودًا إلى السماء.</p>"},
        }},
    };
}

// The intro is a second sphere, the five-second arrival film, kept beside the stop's still
// panorama. Stops that don't set it have a null pointer there.
Stop jetty()
{
    // Both markers are raised above ground level: boathouse.centre(3) is the middle of the plot at
    // three metres, (-21, 3, -49), and the island's point becomes (-48, 5, -112).
    return {
        .id = 1006,
        .shot = &Shots::jetty,
        .words = {{
            {"The Jetty",
                "<p>Before the road was built, everyone came to Larkmere by boat, and this was the first they saw of "
                "it. New students are still rowed across on their first evening.</p>"},
            {"El embarcadero",
                "<p>Antes de que hubiera carretera, todos llegaban a Larkmere en barca, y esto era lo primero que "
                "veían. Los nuevos estudiantes aún cruzan el lago a remo en su primera tarde.</p>"},
            {"المرسى",
                "<p>قبل شقّ الطريق كان الجميع يصلون إلى لاركمير بالقوارب، وكان هذا أول ما يرونه. وما زال الطلاب الجدد "
                "يعبرون البحيرة في مسائهم الأول.</p>"},
        }},
        .hotspots =
            {
                {2008, Campus::boathouse.centre(3),
                    {"The Boathouse", "Twelve dinghies, two racing eights and the best hot chocolate on campus."},
                    &Shots::boathousePhoto},
                {2009, Campus::island + Point(0, 5, 0),
                    {"Heron Island", "Left to the birds by order of the founders. Biologists may land in September."}},
            },
        .intro = &Shots::arrival,
    };
}

// The sundial's ground point is lifted by 1.7 metres, the height of this shot's eye, so the marker
// lies level with the visitor's gaze. The "{origin}" placeholder stays literal here and must
// survive in each translation that has a link.
Stop observatory()
{
    return {
        .id = 1007,
        .shot = &Shots::observatory,
        .words = {{
            {"The Observatory",
                "<p>Students have found two comets from this dome. On clear Fridays the telescope is open to "
                "everyone: <a href=\"{origin}/visit\">book an evening</a>, and bring a coat.</p>"},
            {"El observatorio",
                "<p>Desde esta cúpula los estudiantes han descubierto dos cometas. Los viernes despejados el "
                "telescopio se abre al público: <a href=\"{origin}/visit\">reserva una noche</a> y trae abrigo.</p>"},
            {"المرصد",
                "<p>اكتشف الطلاب مذنّبين من هذه القبة. في ليالي الجمعة الصافية يُفتح التلسكوب للجميع: "
                "<a href=\"{origin}/visit\">احجز أمسية</a> ولا تنسَ معطفك.</p>"},
        }},
        .hotspots = {{2010, Campus::sundial + Point(0, 1.7f, 0),
            {"The Armillary Sphere",
                "Its arrow points at the pole star. Unlike the college clock, it is never slow."}}},
        .photos = {{3005, {"The dome", "Four tonnes of copper, turned by one handle."}, &Shots::domePhoto}},
    };
}

// Like balloonDay(), this stop stands inside a spherical film. The sailing hotspot in greatCourt()
// has the same action, but its field of view of 50 degrees makes it a flat film.
Stop regatta()
{
    return {
        .id = 1008,
        .shot = &Shots::regatta,
        .words = {{
            {"The Regatta", "<p>Students against staff, twice round the buoys. The staff last won in 1987.</p>"},
            {"La regata",
                "<p>Estudiantes contra profesores, dos vueltas a las boyas. Los profesores no ganan desde 1987.</p>"},
            {"سباق القوارب", "<p>الطلاب في مواجهة الأساتذة، دورتان حول العوامات. لم يفز الأساتذة منذ عام 1987.</p>"},
        }},
    };
}

} // namespace

// The path follows the shot's name, not the stop's id or title: the court in English gives
// audio/court-en.mp3. Renaming a shot therefore moves its narration along with its pictures, and
// two stops with one shot would share a recording. The shot must not be null.
std::string Stop::narration(const Language& language) const
{
    return "audio/" + std::string(shot->name) + "-" + std::string(language.code) + ".mp3";
}

const std::vector<Location>& locations()
{
    // Built once, by the first call, even if several threads arrive together; later calls return
    // the same list, so references into it stay valid until the program's static objects are
    // destroyed. A stop function adds nothing to the tour until it is called here, and its
    // position sets the order of the stops.
    static const std::vector<Location> all{
        {101, {"The Old Campus", "The court, the clock and the library: where Larkmere began."}, &Shots::campusPhoto,
            {greatCourt(), fountain(), readingRoom(), cherryWalk(), balloonDay()}},
        {102, {"The Lakeside", "Boats by day and stars by night."}, &Shots::lakePhoto,
            {jetty(), observatory(), regatta()}},
    };
    return all;
}

} // namespace Kesto::Sample
