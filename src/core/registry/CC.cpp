/*
 * Tells whether an object belongs to a registered pop-up class, and builds and searches the
 * emoticon list. The list is empty until resetSmiles runs, so findSmile returns null before that.
 */
#include "core/registry/CC.h"

#include "core/popups/PopUp.h"

bool PopUpClass::isInstance(const QObject* object) const
{
    // A subclass of the registered class matches too; an empty slot or a null object gives false.
    return meta && object && object->metaObject()->inherits(meta);
}

void CC::resetSmiles()
{
    static const char* const smiles[][2] = {
        {"MCSmileAngry", "(angry)"},
        {"MCSmileBeer", "(beer)"},
        {"MCSmileCoffee", "(coffee)"},
        {"MCSmileConfused", "(confised)"},
        {"MCSmileCool", "8-)"},
        {"MCSmileCrying", ";("},
        {"MCSmileDevil", "(devil)"},
        {"MCSmileGrin", ":D"},
        {"MCSmileLove", "(inlove)"},
        {"MCSmileSad", ":("},
        {"MCSmileShame", ":$"},
        {"MCSmileSmile", ":)"},
        {"MCSmileThinking", ":/"},
        {"MCSmileTongue", ":p"},
        {"MCSmileUhmYeah", ":|"},
        {"MCSmileWink", ";)"},
    };
    std::vector<std::shared_ptr<Smile>> list;
    for (const auto& s : smiles)
        list.push_back(std::make_shared<Smile>(QString::fromLatin1(s[0]), QString::fromLatin1(s[1])));
    // Swaps in the finished list in one step, so repeated calls do not pile up duplicates.
    acSmiles_.replaceAll(std::move(list));
}

std::shared_ptr<Smile> CC::findSmile(const QString& codeOrPicture) const
{
    const auto& items = acSmiles_.items();
    // Runs backwards, so if two entries match, the later one wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->code == codeOrPicture || (*it)->picture == codeOrPicture)
            return *it;
    }
    return nullptr;
}
