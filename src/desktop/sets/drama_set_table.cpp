/*
 * Holds the fixed descriptions of the drama sets and finds them by id. Each table is a
 * function-local static, built at its first call and kept until the program ends, so callers may
 * hold references and pointers to its entries. The three studio sets stand apart from the list in
 * dramaSets(); dramaSetById() searches both.
 */
#include "desktop/sets/drama_sets.h"

namespace sv {

const QList<DramaSet>& dramaSets() {
    // The order is that of the strip on the drama page, where the sofa scene is 1 and
    // "kdrama-stairs" 2. Ids must be unique, as a search returns the first match.
    static const QList<DramaSet> sets{
        {"kdrama-stairs",
         "kdrama",
         {"재벌가 계단 첫 만남", "Mansion staircase entrance"},
         {"샹들리에 아래, 대리석 계단을 내려오는 첫 등장", "First entrance down a marble staircase"}},
        {"kdrama-rain",
         "kdrama",
         {"비 오는 버스정류장", "Rainy bus stop"},
         {"네온이 번지는 밤, 투명 우산 아래 그 장면", "Neon rain night under a clear umbrella"}},
        {"kdrama-palace",
         "kdrama",
         {"궁궐 대관식", "Palace coronation"},
         {"붉은 대례복, 일월오봉도 앞 대관식", "Royal hanbok before the sun-moon screen"}},
        {"retro-1920",
         "retro",
         {"1920 경성 모던걸", "1920 Gyeongseong modern girl"},
         {"전차가 지나는 경성 거리, 클로슈 모자", "Streetcar, cloche hat, old Seoul"}},
        {"retro-1988",
         "retro",
         {"1988 서울, 축제의 여름", "Seoul, summer of 1988"},
         {"깃발과 꽃가루가 날리는 그해 여름 거리", "Flags and confetti on a festive street"}},
        {"retro-2002",
         "retro",
         {"2002 붉은 거리응원", "2002 red street cheer"},
         {"붉은 물결 한가운데, 그 여름 밤 광장", "A sea of red in the summer plaza"}},
        {"anime-rooftop",
         "anime",
         {"캠퍼스 옥상 고백", "Campus rooftop confession"},
         {"노을 진 옥상, 손편지를 쥔 셀 애니 한 장면", "Sunset rooftop, a handwritten letter"}},
        {"anime-transform",
         "anime",
         {"마법소녀 변신", "Magical transformation"},
         {"빛의 리본 속 90년대 변신 시퀀스", "90s ribbon-of-light transformation"}},
        {"anime-forest",
         "anime",
         {"수채화 판타지 숲", "Watercolor fantasy forest"},
         {"빛 정령이 떠다니는 수채화 숲", "A watercolor forest of light spirits"}},
    };
    return sets;
}

const DramaSet& sofaStudioSet() {
    // The labels are keyed by camera number. The sofa page looks up each of its cameras here, so 1
    // to 5 all need an entry.
    static const DramaSet set{
        "studio-sofa",
        "studio",
        {"드라마 스튜디오 · 소파 대화", "Drama studio · sofa talk"},
        {"공연장 안 가죽 소파, 두 사람의 대화", "A leather sofa inside a concert hall, a two-person talk"},
        "drama-sofa",
        {{1, {"어깨 너머 CU", "Over-shoulder CU"}},
         {2, {"정면 투샷", "Front two-shot"}},
         {3, {"리버스", "Reverse"}},
         {4, {"부감", "High angle"}},
         {5, {"와이드", "Wide"}}}};
    return set;
}

const DramaSet& hallAStudioSet() {
    static const DramaSet set{
        "studio-hall-a",
        "studio",
        {"음악방송 공개홀 A", "Music show hall A"},
        {"LED 프레임 3겹 무대, 넓은 객석", "A stage with three LED frames and a wide audience"},
        "hall-a"};
    return set;
}

const DramaSet& theaterStudioSet() {
    static const DramaSet set{"studio-theater",
                              "studio",
                              {"공개 스튜디오", "Open studio"},
                              {"녹색 벨벳 커튼의 극장 무대", "A theatre stage with green velvet curtains"},
                              "theater"};
    return set;
}

const DramaSet* dramaSetById(const QString& setId) {
    // The studio sets are tried by themselves, since dramaSets() lacks them: "studio-hall-a" is
    // found here, "retro-1920" only below, and an unknown id gives null.
    for (const DramaSet* set : {&sofaStudioSet(), &hallAStudioSet(), &theaterStudioSet()}) {
        if (set->setId == setId)
            return set;
    }
    const auto found = std::ranges::find(dramaSets(), setId, &DramaSet::setId);
    return found == dramaSets().end() ? nullptr : &*found;
}

const QStringList& dramaSetsWithPcStills() {
    // While this is empty, choosing a listed set opens its own page, and its strip row has no
    // picture. An id added here gets the picture and is shown on the drama page instead.
    static const QStringList none;
    return none;
}

} // namespace sv
