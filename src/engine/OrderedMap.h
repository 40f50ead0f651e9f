#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine
{

// A hash map that iterates in insertion order, for everything the game walks "in file order".
// Erasing keeps the order of the rest; re-assigning an existing key keeps its place. References
// to elements stay valid until the element is erased. Copyable; equality also compares the order.
template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedMap
{
    using List = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values);
    OrderedMap(const OrderedMap& other);
    OrderedMap& operator=(const OrderedMap& other);
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Iteration in insertion order.
    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    size_type size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    // Room for n keys without rehashing, for maps filled in one go.
    void reserve(size_type n) { index_.reserve(n); }

    // Lookup.
    iterator find(const K& key);
    const_iterator find(const K& key) const;
    bool contains(const K& key) const { return index_.find(KeyRef{&key}) != index_.end(); }
    // Throws std::out_of_range when the key is absent.
    V& at(const K& key);
    const V& at(const K& key) const;
    // Appends a default value when the key is absent.
    V& operator[](const K& key);

    // Insertion at the end; an existing key is left as it is and reported with false.
    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    template <typename... VArgs>
    std::pair<iterator, bool> emplace(const K& key, VArgs&&... args);
    // As above, the key moved in when it is added.
    template <typename... VArgs>
    std::pair<iterator, bool> emplace(K&& key, VArgs&&... args);
    // Replaces the value of an existing key in place, or appends.
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value);

    // Removal; the others keep their order.
    size_type erase(const K& key);
    iterator erase(const_iterator position);
    void clear() noexcept;

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    // The index refers to the keys in the list's nodes, which stay where they are until erased
    // (moving the map moves the nodes along), so that each key is held, and copied in, once.
    struct KeyRef
    {
        const K* key;
    };
    struct RefHash
    {
        std::size_t operator()(KeyRef ref) const { return Hash{}(*ref.key); }
    };
    struct RefEqual
    {
        bool operator()(KeyRef a, KeyRef b) const { return KeyEqual{}(*a.key, *b.key); }
    };

    template <typename Key, typename... VArgs>
    std::pair<iterator, bool> Emplace(Key&& key, VArgs&&... args);
    void RebuildIndex();

    List items_;
    std::unordered_map<KeyRef, iterator, RefHash, RefEqual> index_;
};

template <typename K, typename V, typename H, typename E>
OrderedMap<K, V, H, E>::OrderedMap(std::initializer_list<value_type> values)
{
    for (const value_type& v : values)
        insert(v);
}

template <typename K, typename V, typename H, typename E>
OrderedMap<K, V, H, E>::OrderedMap(const OrderedMap& other) : items_(other.items_)
{
    RebuildIndex();
}

template <typename K, typename V, typename H, typename E>
OrderedMap<K, V, H, E>& OrderedMap<K, V, H, E>::operator=(const OrderedMap& other)
{
    if (this != &other)
    {
        OrderedMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

template <typename K, typename V, typename H, typename E>
typename OrderedMap<K, V, H, E>::iterator OrderedMap<K, V, H, E>::find(const K& key)
{
    auto found = index_.find(KeyRef{&key});
    return found == index_.end() ? items_.end() : found->second;
}

template <typename K, typename V, typename H, typename E>
typename OrderedMap<K, V, H, E>::const_iterator OrderedMap<K, V, H, E>::find(const K& key) const
{
    auto found = index_.find(KeyRef{&key});
    return found == index_.end() ? items_.end() : const_iterator(found->second);
}

template <typename K, typename V, typename H, typename E>
V& OrderedMap<K, V, H, E>::at(const K& key)
{
    auto found = index_.find(KeyRef{&key});
    if (found == index_.end())
        throw std::out_of_range("OrderedMap::at: key not found");
    return found->second->second;
}

template <typename K, typename V, typename H, typename E>
const V& OrderedMap<K, V, H, E>::at(const K& key) const
{
    auto found = index_.find(KeyRef{&key});
    if (found == index_.end())
        throw std::out_of_range("OrderedMap::at: key not found");
    return found->second->second;
}

template <typename K, typename V, typename H, typename E>
V& OrderedMap<K, V, H, E>::operator[](const K& key)
{
    return emplace(key).first->second;
}

template <typename K, typename V, typename H, typename E>
template <typename... VArgs>
std::pair<typename OrderedMap<K, V, H, E>::iterator, bool> OrderedMap<K, V, H, E>::emplace(const K& key,
                                                                                           VArgs&&... args)
{
    return Emplace(key, std::forward<VArgs>(args)...);
}

template <typename K, typename V, typename H, typename E>
template <typename... VArgs>
std::pair<typename OrderedMap<K, V, H, E>::iterator, bool> OrderedMap<K, V, H, E>::emplace(K&& key,
                                                                                           VArgs&&... args)
{
    return Emplace(std::move(key), std::forward<VArgs>(args)...);
}

template <typename K, typename V, typename H, typename E>
template <typename Key, typename... VArgs>
std::pair<typename OrderedMap<K, V, H, E>::iterator, bool> OrderedMap<K, V, H, E>::Emplace(Key&& key,
                                                                                           VArgs&&... args)
{
    if (auto found = index_.find(KeyRef{&key}); found != index_.end())
        return {found->second, false};
    items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                        std::forward_as_tuple(std::forward<VArgs>(args)...));
    auto it = std::prev(items_.end());
    try
    {
        index_.emplace(KeyRef{&it->first}, it);
    }
    catch (...)
    {
        items_.pop_back();
        throw;
    }
    return {it, true};
}

template <typename K, typename V, typename H, typename E>
template <typename M>
std::pair<typename OrderedMap<K, V, H, E>::iterator, bool>
OrderedMap<K, V, H, E>::insert_or_assign(const K& key, M&& value)
{
    if (auto found = index_.find(KeyRef{&key}); found != index_.end())
    {
        found->second->second = std::forward<M>(value);
        return {found->second, false};
    }
    return emplace(key, std::forward<M>(value));
}

template <typename K, typename V, typename H, typename E>
typename OrderedMap<K, V, H, E>::size_type OrderedMap<K, V, H, E>::erase(const K& key)
{
    auto found = index_.find(KeyRef{&key});
    if (found == index_.end())
        return 0;
    const iterator item = found->second;
    index_.erase(found);
    items_.erase(item);
    return 1;
}

template <typename K, typename V, typename H, typename E>
typename OrderedMap<K, V, H, E>::iterator OrderedMap<K, V, H, E>::erase(const_iterator position)
{
    index_.erase(KeyRef{&position->first});
    return items_.erase(position);
}

template <typename K, typename V, typename H, typename E>
void OrderedMap<K, V, H, E>::clear() noexcept
{
    index_.clear();
    items_.clear();
}

template <typename K, typename V, typename H, typename E>
void OrderedMap<K, V, H, E>::RebuildIndex()
{
    index_.clear();
    index_.reserve(items_.size());
    for (auto it = items_.begin(); it != items_.end(); ++it)
        index_.emplace(KeyRef{&it->first}, it);
}

} // namespace engine
